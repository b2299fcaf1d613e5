#pragma once

#include "engine/system/Time.h"
#include "native/save/FolderLock.h"
#include "native/save/SaveError.h"
#include "native/save/SaveFile.h"
#include "native/save/Schema.h"

#include <optional>
#include <ranges>

namespace tarnvale {

/// Everything the player has done. It is read and changed in memory; only `commit` touches the disk, and stores all
/// changes since the last one or none of them.
class Save {
public:
    /// Opens the save in `folder`, starting one or recovering it as needed. Throws `SaveError`.
    Save(std::filesystem::path folder, Schema schema);

    /// Brings the entries up to the newest schema, as a change like any other.
    void migrate();

    const Entries& entries() const { return current_.entries; }
    /// The entries whose keys start with `prefix`, in key order.
    std::ranges::subrange<Entries::const_iterator> under(std::string_view prefix) const;
    const SaveValue* find(std::string_view key) const;
    void set(const std::string& key, SaveValue value);
    void eraseUnder(std::string_view prefix);

    /// Whether the disk now holds everything. After a failure the changes stay in memory, and the disk is left alone
    /// for a while before they are tried again.
    bool commit();
    /// Lets the next `commit` try the disk even if it has just failed.
    void hurry() { nextAttempt_ = {}; }

    /// What the player has not been told yet. A run of failed commits is told once.
    std::optional<SaveTrouble> takeTrouble();

private:
    void open();
    void recover();
    void setAside(const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    Schema schema_;
    FolderLock lock_;
    std::optional<SaveFile> file_;
    Snapshot current_;
    std::set<std::string> changed_;
    std::vector<SaveTrouble> untold_;
    bool failing_ = false;
    engine::Seconds nextAttempt_{};
};

} // namespace tarnvale
