/*
 * Writes, verifies and updates a database of entries whose seal is a sum over the schema number
 * and every entry. A new file is built under a draft name and renamed into place. Opening one
 * checks the header, then the structure, then the seal, and keeps the entries in memory as the
 * picture of what is on disk. Later writes use that picture to adjust the sum, so it must change
 * only after a commit has succeeded.
 */
#include "native/save/SaveFile.h"

#include "native/save/SaveError.h"

#include <fcntl.h>
#include <unistd.h>

namespace tarnvale {
namespace {

namespace fs = std::filesystem;

/// A schema number beyond this is a scrambled header, not a later version of the game.
constexpr std::int64_t kHighestCredibleSchema = 9999;

constexpr const char* kPutEntry = "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)";

// FNV-1a. A file's checksum is the sum of these, so a write need only look at the entries it changes.
std::uint64_t hashOf(std::string_view key, const SaveValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    // The separator keeps the types apart: key "a" hashes as a=1 for the number 1 and as a"1 for
    // the text "1". Changing this format would make every existing seal fail.
    const std::string bytes =
        text ? fmt::format("{}\"{}", key, *text) : fmt::format("{}={}", key, std::get<std::int64_t>(value));
    std::uint64_t hash = 14695981039346656037U;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 1099511628211U;
    return hash;
}

std::uint64_t checksumOf(const Snapshot& snapshot) {
    // The schema is a plain term of the sum, so a changed version number breaks the seal too.
    // Overflow wraps, which later subtraction undoes exactly.
    std::uint64_t sum = snapshot.schema;
    for (const auto& [key, value] : snapshot.entries)
        sum += hashOf(key, value);
    return sum;
}

SaveValue onlyValue(const std::vector<Sqlite::Row>& rows) {
    if (rows.size() != 1)
        throw DamageError("{} rows stand where one belongs", rows.size());
    return rows.front().front();
}

void setSchema(Sqlite& database, int schema) {
    // A pragma takes no bound parameter.
    database.run(fmt::format("PRAGMA user_version = {:d}", schema).c_str());
}

/// Makes a rename in `folder` survive a power cut, where the file system offers that.
void syncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

void SaveFile::create(const fs::path& file, const Snapshot& snapshot) {
    const fs::path draft = fs::path(file) += ".new";
    // An interrupted run may have left a half-built draft.
    fs::remove(draft);
    {
        Sqlite database(draft, Sqlite::Mode::Create);
        database.foldLogOnClose();
        database.run("PRAGMA locking_mode = EXCLUSIVE");
        // The draft needs no rollback journal: if anything fails, it is never renamed and the next
        // attempt deletes it.
        database.run("PRAGMA journal_mode = OFF");
        database.run("PRAGMA synchronous = FULL");
        database.run("BEGIN");
        database.run("CREATE TABLE entries (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID");
        database.run("CREATE TABLE seal (checksum INTEGER NOT NULL)");
        for (const auto& [key, value] : snapshot.entries)
            database.run(kPutEntry, {key, value});
        database.run("INSERT INTO seal VALUES (?)", {std::int64_t(checksumOf(snapshot))});
        setSchema(database, snapshot.schema);
        database.run("COMMIT");
        // The mode is recorded in the file, so later connections use the log without asking for
        // it.
        database.run("PRAGMA journal_mode = WAL");
    }
    // The connection has to be closed by now, or its log would stay behind under the draft's name.
    fs::rename(draft, file);
    syncFolder(file.parent_path());
}

fs::path SaveFile::logOf(const fs::path& file) {
    return fs::path(file) += "-wal";
}

SaveFile::SaveFile(const fs::path& file, int newestSchema) : database_(file, Sqlite::Mode::Existing) {
    if (database_.isReadOnly())
        throw SaveError(SaveTrouble::CannotOpen, file.string() + " is read-only");
    // SQLite would take an empty file for a new database, and delete the log beside it.
    if (fs::file_size(file) == 0)
        throw DamageError("the file is empty");
    // With one connection the log needs no shared memory, and so no third file.
    database_.run("PRAGMA locking_mode = EXCLUSIVE");
    verifyStructure(newestSchema);
    load();
    database_.run("PRAGMA synchronous = FULL");
    // Set only once every check has passed. If one throws, the file closes with its log untouched
    // and both can be set aside as found.
    database_.foldLogOnClose();
}

void SaveFile::verifyStructure(int newestSchema) {
    const auto schema = std::get<std::int64_t>(onlyValue(database_.run("PRAGMA user_version")));
    // The credible range is tested before the newest schema, so with a newest schema of 5, a 7
    // means a later game but 12000 means damage. SQLite reads the header only when it first needs
    // it, and may turn the database read-only because of it, so that is asked again here.
    if (schema < 1 || schema > kHighestCredibleSchema || database_.isReadOnly())
        throw DamageError("the header is not that of a save");
    if (schema > newestSchema)
        throw SaveError(SaveTrouble::TooNew, fmt::format("the save has schema {}, the game {}", schema, newestSchema));
    stored_.schema = int(schema);

    if (onlyValue(database_.run("PRAGMA integrity_check(1)")) != SaveValue("ok"))
        throw DamageError("the integrity check fails");
}

void SaveFile::load() {
    // The cast makes every key arrive as text, which the std::get below relies on.
    for (Sqlite::Row& row : database_.run("SELECT CAST(key AS TEXT), value FROM entries"))
        stored_.entries.emplace(std::get<std::string>(std::move(row[0])), std::move(row[1]));
    checksum_ = checksumOf(stored_);
    // SQLite integers are signed, so the sum is stored and compared in its signed form.
    if (onlyValue(database_.run("SELECT checksum FROM seal")) != SaveValue(std::int64_t(checksum_)))
        throw DamageError("the entries do not match their checksum");
}

void SaveFile::write(const Snapshot& snapshot, const std::set<std::string>& changed) {
    // Precondition: `changed` names every key that differs from the stored entries, since no
    // others are looked at. Going from schema 2 to 3 raises the sum by 1.
    std::uint64_t checksum = checksum_ - stored_.schema + snapshot.schema;
    try {
        database_.run("BEGIN");
        for (const std::string& key : changed) {
            // The old hash leaves the sum and the new one enters. A key both added and erased
            // since the last write is in neither snapshot: the sum stays and the DELETE matches
            // nothing.
            if (const auto old = stored_.entries.find(key); old != stored_.entries.end())
                checksum -= hashOf(key, old->second);
            if (const auto now = snapshot.entries.find(key); now != snapshot.entries.end()) {
                checksum += hashOf(key, now->second);
                database_.run(kPutEntry, {key, now->second});
            } else {
                database_.run("DELETE FROM entries WHERE key = ?", {key});
            }
        }
        database_.run("UPDATE seal SET checksum = ?", {std::int64_t(checksum)});
        if (snapshot.schema != stored_.schema)
            setSchema(database_, snapshot.schema);
        database_.run("COMMIT");
    } catch (...) {
        database_.rollBack();
        throw;
    }

    // Until here the members still describe the disk, so a failed write can be repeated with the
    // same arguments.
    checksum_ = checksum;
    stored_.schema = snapshot.schema;
    for (const std::string& key : changed) {
        if (const auto now = snapshot.entries.find(key); now != snapshot.entries.end())
            stored_.entries[key] = now->second;
        else
            stored_.entries.erase(key);
    }
}

} // namespace tarnvale
