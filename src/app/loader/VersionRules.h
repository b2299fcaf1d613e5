// What the version service is asked, what it answers, and what follows from that.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

/// A version that the service knows of. A field that is missing or of the wrong type is empty.
struct VersionRow {
    std::string version;
    bool isForceUpdate = false;
    std::string downloadUrl;      ///< Its content package.
    std::string otherDownloadUrl; ///< The page from which the program itself is had.
};

/// What the rules ask about this installation.
struct UpdateFacts {
    std::string version;
    bool forceUpdate = false; ///< The player asked for the prompt during the last run.
    bool finishedArrival = false;
};

/// Why the prompt is shown. The first reason that applies counts.
enum class UpdateOffer { NewProgram, Required, AskedFor, Optional, None };

/// The address of the version service on `server`, which is as in `UpdateSettings`.
std::string versionServiceAddress(std::string_view server);
/// Nothing for a reply that is not an object with a list of rows.
std::optional<std::vector<VersionRow>> parseVersionReply(std::string_view body);
UpdateOffer chooseOffer(const std::vector<VersionRow>& rows, const UpdateFacts& facts);

} // namespace tarnvale
