#pragma once

#include "native/save/Sqlite.h"

#include <set>

namespace tarnvale {

/// The entries of a save, and the number of the schema they follow.
struct Snapshot {
    int schema = 0;
    Entries entries;
};

/// One SQLite file of entries, sealed with a checksum: SQLite notices a broken page, but not a changed value.
class SaveFile {
public:
    /// Makes or replaces `file`. It appears whole or not at all.
    static void create(const std::filesystem::path& file, const Snapshot& snapshot);
    /// The write-ahead log that SQLite keeps beside `file`.
    static std::filesystem::path logOf(const std::filesystem::path& file);

    /// Reads and verifies the file, changing nothing. Throws `DamageError` or `SaveError`.
    SaveFile(const std::filesystem::path& file, int newestSchema);

    /// What the file holds.
    const Snapshot& stored() const { return stored_; }
    /// Stores the `changed` keys of `snapshot`, all of them or none; a key that it lacks is deleted.
    void write(const Snapshot& snapshot, const std::set<std::string>& changed);

private:
    void verifyStructure(int newestSchema);
    void load();

    Sqlite database_;
    Snapshot stored_;
    std::uint64_t checksum_ = 0;
};

} // namespace tarnvale
