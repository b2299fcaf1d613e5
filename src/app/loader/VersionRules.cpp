/*
 * Turns a server setting into the address to ask, the reply into rows, and the rows with the facts
 * of this installation into one offer. These are plain functions without shared state: the caller
 * does the fetching and passes each result on.
 */
#include "app/loader/VersionRules.h"

#include "engine/system/Document.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace tarnvale {
namespace {

using engine::Json;

constexpr std::string_view kUsualPort = ":8080";
constexpr std::string_view kServicePath = "/server/appVersion/viewVersions.do";

/// The number that the first two characters make; 0 when they make none.
int majorVersion(std::string_view version) {
    // "10.2" gives 10, and "9.1" gives 9 because the conversion stops at the full stop. "123"
    // gives 12.
    const std::string_view digits = version.substr(0, 2);
    int major = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), major);
    return major;
}

VersionRow readRow(const Json& row) {
    const auto text = [&](const char* key) {
        const auto field = row.find(key);
        return field != row.end() && field->is_string() ? field->get<std::string>() : "";
    };
    // Only a number equal to 1 forces an update; `true` or "1" in quotes does not.
    const auto force = row.find("isForceUpdate");
    return {.version = text("version"),
            .isForceUpdate = force != row.end() && force->is_number() && *force == 1,
            .downloadUrl = text("downloadUrl"),
            .otherDownloadUrl = text("otherDownloadUrl")};
}

} // namespace

std::string versionServiceAddress(std::string_view server) {
    while (server.ends_with('/'))
        server.remove_suffix(1);
    const bool hasScheme = server.find("://") != std::string_view::npos;
    const auto lastNonDigit = server.find_last_not_of("0123456789");
    const bool hasPort = lastNonDigit != std::string_view::npos && server[lastNonDigit] == ':';
    return fmt::format("{}{}{}{}", hasScheme ? "" : "http://", server, hasPort ? "" : kUsualPort, kServicePath);
}

std::optional<std::vector<VersionRow>> parseVersionReply(std::string_view body) {
    // Malformed text gives a discarded value instead of an exception, and `find` on anything but
    // an object gives `end()`. Both therefore end in `nullopt`, whereas an empty list is a valid
    // reply with no rows.
    const Json reply = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    const auto list = reply.find("versionVos");
    if (list == reply.end() || !list->is_array())
        return std::nullopt;
    std::vector<VersionRow> rows;
    for (const Json& row : *list)
        rows.push_back(readRow(row));
    return rows;
}

// With "1.9" installed, a row "2.0" means a new program but "1.10" does not. That test comes
// first, so it also wins over a forced update.
UpdateOffer chooseOffer(const std::vector<VersionRow>& rows, const UpdateFacts& facts) {
    const auto isNewProgram = [&](const VersionRow& row) {
        return majorVersion(row.version) > majorVersion(facts.version);
    };
    if (std::ranges::any_of(rows, isNewProgram))
        return UpdateOffer::NewProgram;
    if (std::ranges::any_of(rows, &VersionRow::isForceUpdate))
        return UpdateOffer::Required;
    if (facts.forceUpdate)
        return UpdateOffer::AskedFor;
    return facts.finishedArrival ? UpdateOffer::Optional : UpdateOffer::None;
}

} // namespace tarnvale
