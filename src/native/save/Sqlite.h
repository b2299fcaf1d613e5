// Just enough of SQLite for the save. Values reach a statement only as bound parameters.
#pragma once

#include "engine/system/Error.h"
#include "native/save/Entries.h"

#include <filesystem>
#include <memory>
#include <vector>

struct sqlite3;

namespace tarnvale {

/// A file's content is not what was written there.
class DamageError : public engine::Error {
public:
    using Error::Error;
};

/// An open database file. Failures are `DamageError` when the content is at fault and `SaveError` when the disk is.
class Sqlite {
public:
    using Row = std::vector<SaveValue>;

    enum class Mode { Existing, Create };

    Sqlite(const std::filesystem::path& file, Mode mode);

    /// Runs one statement and gives its rows.
    std::vector<Row> run(const char* sql, std::initializer_list<SaveValue> parameters = {});
    /// Ends the open transaction, if there is one, without its changes.
    void rollBack() noexcept;
    /// Until this is called, closing leaves the file and its log exactly as they were found.
    void foldLogOnClose();
    bool isReadOnly() const;

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace tarnvale
