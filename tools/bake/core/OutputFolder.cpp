/*
 * Writes baked files below one root and remembers a stamp for each, made of the key and the file's
 * size and time. `holds` compares fresh stamps with the remembered ones to tell whether a job can
 * be skipped. The stamps are read in the constructor and reach the disk only through `saveRecord`,
 * which therefore has to come after the writes and removals of a bake.
 */
#include "bake/core/OutputFolder.h"

#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecord = ".baked";

} // namespace

OutputFolder::OutputFolder(fs::path root) : root_(std::move(root)) {
    try {
        engine::parseDocument(engine::readFile(root_ / kRecord)).get_to(stamps_);
    } catch (const std::exception&) {
        // Without a record, everything is written afresh.
    }
}

bool OutputFolder::holds(const std::vector<std::string>& outputs, const Key& key) const {
    return std::ranges::all_of(outputs, [&](const std::string& output) {
        // A missing file has no size to match the recorded one, so it counts as not held.
        const std::string stamp = stampOf(output, key);
        const std::lock_guard lock(mutex_);
        const auto recorded = stamps_.find(output);
        return recorded != stamps_.end() && recorded->second == stamp;
    });
}

void OutputFolder::write(const std::vector<std::string>& outputs, const Key& key, const Contents& contents) {
    if (contents.size() != outputs.size())
        throw engine::Error("the job made {} files for {} outputs", contents.size(), outputs.size());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // The file must be written before it is stamped, since the stamp reads its size and time
        // from the disk.
        engine::writeFile(root_ / outputs[i], contents[i]);
        const std::lock_guard lock(mutex_);
        stamps_[outputs[i]] = stampOf(outputs[i], key);
    }
}

int OutputFolder::removeStale(const std::function<bool(const std::string&)>& wanted) {
    // This takes no lock, so it must not run alongside `write`.
    return int(std::erase_if(stamps_, [&](const auto& stamp) {
        if (wanted(stamp.first))
            return false;
        // The file, then each folder that this leaves empty.
        std::error_code ignored;
        // For "ui/icons/a.png" this tries the file, then "ui/icons", then "ui". `remove` fails on
        // a folder that still has something in it, which ends the loop, and the empty path ends it
        // before the root.
        for (fs::path path = stamp.first; path.is_relative() && !path.empty() && fs::remove(root_ / path, ignored);)
            path = path.parent_path();
        return true;
    }));
}

void OutputFolder::saveRecord() const {
    engine::writeFile(root_ / kRecord, engine::encodeDocument(stamps_));
}

// The size and time expose a file that was edited by hand, or written by a bake that was killed before it saved.
std::string OutputFolder::stampOf(const std::string& output, const Key& key) const {
    std::error_code ignored;
    const fs::path file = root_ / output;
    return fmt::format("{} {} {}", key.hex(), fs::file_size(file, ignored),
                       fs::last_write_time(file, ignored).time_since_epoch().count());
}

} // namespace bake
