#pragma once

#include "engine/system/Service.h"

#include <filesystem>
#include <stop_token>
#include <string>

namespace tarnvale {

class Package;

/// The resources that packages have brought, which lie beside the save. They change only by one folder taking the
/// place of another, so the game may be killed at any instant.
class InstalledContent : public engine::Service<InstalledContent> {
public:
    /// Undoes an interrupted `commit`, and discards content that was installed for another version of the program.
    InstalledContent(const std::filesystem::path& saveFolder, std::string programVersion);

    /// A root for `engine::Files`. It does not exist while nothing is installed.
    const std::filesystem::path& folder() const { return folder_; }
    /// Where a package is downloaded to.
    std::filesystem::path downloadFile() const { return staging_ / "package"; }

    /// Builds, aside, what is installed with `package` laid over it. It may run on any thread. Throws on any failure.
    void stage(const Package& package, std::stop_token stop = {}) const;
    /// Puts what was staged in place, or throws and changes nothing.
    void commit();
    void clearStaging() const;

    /// Goes back to the program's own resources; false when there was nothing else, or it cannot be removed.
    bool discard(std::string_view reason);

    /// Whether a package has been committed since `markLoaded`, so that what is in memory is out of date.
    bool hasChanged() const { return changed_; }
    void markLoaded() { changed_ = false; }

private:
    bool isForThisProgram() const;

    const std::filesystem::path folder_;
    const std::filesystem::path staging_;
    const std::filesystem::path next_ = staging_ / "next";
    const std::filesystem::path previous_ = staging_ / "previous";
    const std::string programVersion_;
    bool changed_ = false;
};

} // namespace tarnvale
