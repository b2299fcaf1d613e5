/*
 * Wraps a SQLite connection so that statements take and return save values and failures become
 * exceptions. Every result code goes through one check, which decides whether the content, another
 * user of the file or the disk is to blame. Closing leaves the log alone until the owner asks for
 * it to be folded in.
 */
#include "native/save/Sqlite.h"

#include "native/save/SaveError.h"

#include <sqlite3.h>

namespace tarnvale {
namespace {

int bind(sqlite3_stmt* statement, int index, const SaveValue& value) {
    // SQLite does not copy the text, so it must outlive the statement; the parameter list of `run`
    // does. Indices start at 1 here, but at 0 for columns.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

SaveValue column(sqlite3_stmt* statement, int index) {
    if (sqlite3_column_type(statement, index) == SQLITE_INTEGER)
        return std::int64_t(sqlite3_column_int64(statement, index));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    // The length is asked for after the text, since fetching the text may convert the value. NULL
    // becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
}

} // namespace

Sqlite::Sqlite(const std::filesystem::path& file, Mode mode) : handle_(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    // An absolute path is never mistaken for a "file:" address.
    const int result = sqlite3_open_v2(absolute(file).c_str(), &handle, flags, nullptr);
    // Owned before the check, because a failed open usually still gives a handle, which carries
    // the message and must be closed.
    handle_.reset(handle);
    check(result);
    check(sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

std::vector<Sqlite::Row> Sqlite::run(const char* sql, std::initializer_list<SaveValue> parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const SaveValue& value : parameters)
        check(bind(statement, ++index, value));

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int each = 0; each < sqlite3_column_count(statement); ++each)
            row.push_back(column(statement, each));
    }
    // The loop ends on anything but a row, so this tells a finished statement from one that failed
    // midway.
    check(result);
    return rows;
}

void Sqlite::rollBack() noexcept {
    // Some failures make SQLite roll back by itself, and then no transaction is left to end.
    if (!sqlite3_get_autocommit(handle_.get()))
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Sqlite::foldLogOnClose() {
    check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

bool Sqlite::isReadOnly() const {
    return sqlite3_db_readonly(handle_.get(), "main") == 1;
}

void Sqlite::check(int result) const {
    switch (result) {
    case SQLITE_OK:
    case SQLITE_DONE: return;
    // Our statements are fixed, so one that makes no sense has met a mangled schema.
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_TOOBIG: throw DamageError("{}", sqlite3_errmsg(handle_.get()));
    case SQLITE_BUSY: throw SaveError(SaveTrouble::InUse, sqlite3_errmsg(handle_.get()));
    // A full disk and read or write errors end up here.
    default: throw SaveError(SaveTrouble::CannotOpen, sqlite3_errmsg(handle_.get()));
    }
}

} // namespace tarnvale
