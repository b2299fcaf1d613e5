/*
 * Keeps the results of bakes as one file per key in a single folder. `store` writes an entry with
 * a checksum in its header, and `find` returns the contents only if that checksum still matches,
 * so a damaged entry counts as a miss. `find` also renews the time of an entry it returns, and
 * `prune` goes by these times when it deletes.
 */
#include "bake/core/Cache.h"

#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace bake {

namespace fs = std::filesystem;

namespace {

// `prune` knows entries by this text, so other files in the folder, such as the `claims` file that
// `CacheClaim` locks, are left alone.
constexpr std::string_view kExtension = ".baked";

Key checksumOf(const Contents& contents) {
    Key sum;
    for (const std::string& bytes : contents)
        sum.add(bytes);
    return sum;
}

} // namespace

// A variable that is set but empty counts as unset.
fs::path Cache::usualFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path(cache) / "tarnvale/bake";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache/tarnvale/bake";
    return engine::programFolder() / "bake-cache";
}

// An entry is one line with a checksum and the size of each file, then the files end to end.
std::optional<Contents> Cache::find(const Key& key) const {
    const fs::path file = fileOf(key);
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return std::nullopt;
    try {
        const std::string entry = engine::readFile(file);
        std::size_t next = entry.find('\n') + 1;
        const engine::Json header = engine::parseDocument(std::string_view(entry).substr(0, next));
        Contents contents;
        // Sizes 3 and 2 split the body "abcde" into "abc" and "de". If the file was cut short,
        // `substr` gives less or throws, and both ways end in a miss.
        for (const std::size_t size : header.at("sizes")) {
            contents.push_back(entry.substr(next, size));
            next += size;
        }
        if (header.at("checksum") != checksumOf(contents).hex())
            return std::nullopt;
        // Marks the entry as just used; without this, `prune` would go by when it was made.
        fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
        return contents;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Cache::store(const Key& key, const Contents& contents) const {
    engine::Json header{{"checksum", checksumOf(contents).hex()}};
    std::string body;
    for (const std::string& bytes : contents) {
        header["sizes"].push_back(bytes.size());
        body += bytes;
    }
    try {
        engine::writeFile(fileOf(key), header.dump() + '\n' + body);
    } catch (const engine::Error&) {
    }
}

void Cache::prune(std::uintmax_t limit) const {
    struct Entry {
        fs::file_time_type used;
        std::uintmax_t size;
        fs::path file;
    };
    std::vector<Entry> entries;
    std::error_code failure;
    for (fs::directory_iterator it(folder_, failure), end; it != end; it.increment(failure)) {
        std::error_code gone;
        const std::uintmax_t size = it->file_size(gone);
        // Drafts that a killed bake left behind have the extension in the middle of their names.
        if (!gone && it->path().filename().native().find(kExtension) != std::string::npos)
            entries.push_back({it->last_write_time(gone), size, it->path()});
    }

    // Newest first, so the running total passes the limit at the older entries. With a limit of 10
    // and sizes 6, 3 and 4, the totals are 6, 9 and 13, and the third goes, as would all after it.
    std::ranges::sort(entries, std::greater{}, &Entry::used);
    std::uintmax_t total = 0;
    for (const Entry& entry : entries)
        if ((total += entry.size) > limit)
            fs::remove(entry.file, failure);
}

fs::path Cache::fileOf(const Key& key) const {
    return folder_ / key.hex().append(kExtension);
}

} // namespace bake
