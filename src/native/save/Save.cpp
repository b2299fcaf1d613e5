/*
 * Keeps the player's entries in memory and carries them to a database file, with a second file as
 * fallback. At startup the folder is locked and the save is opened, or rebuilt when it does not
 * read back; its content becomes the working copy. Edits touch only that copy and note their keys,
 * which a commit hands to the file and forgets once they are stored. Troubles met on the way queue
 * up until the caller takes them.
 */
#include "native/save/Save.h"

#include "engine/system/Clock.h"
#include "engine/system/Log.h"

#include <utility>

namespace tarnvale {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveName = "save.db";
constexpr const char* kCopyName = "last-good.db";
constexpr engine::Seconds kRetryPause{2};

} // namespace

// The lock is declared before the file, so it is held before the save is opened and released after
// it is closed.
Save::Save(fs::path folder, Schema schema) : folder_(std::move(folder)), schema_(std::move(schema)), lock_(folder_) {
    try {
        open();
    } catch (const fs::filesystem_error& failure) {
        throw SaveError(SaveTrouble::CannotOpen, failure.what());
    } catch (const DamageError& failure) {
        // Even a file written a moment ago does not read back.
        throw SaveError(SaveTrouble::CannotOpen, failure.what());
    }
    current_ = file_->stored();
}

void Save::open() {
    const fs::path file = folder_ / kSaveName;
    if (exists(file)) {
        try {
            file_.emplace(file, schema_.newest());
        } catch (const DamageError& damage) {
            engine::log::warning("{} is damaged: {}", file.string(), damage.what());
        }
    }

    if (file_) {
        // Only a save that has just passed its checks replaces the copy, which thus holds the
        // progress as of this start.
        SaveFile::create(folder_ / kCopyName, file_->stored());
        return;
    }
    // A log or a copy without a save shows that there once was one, so this is no first start.
    if (exists(file) || exists(SaveFile::logOf(file)) || exists(folder_ / kCopyName))
        recover();
    else
        SaveFile::create(file, {.schema = schema_.newest()});
    file_.emplace(file, schema_.newest());
}

// A kill at any point leaves either the damaged save or none, and the next start comes here again.
void Save::recover() {
    const fs::path file = folder_ / kSaveName;
    const fs::path copy = folder_ / kCopyName;
    std::optional<Snapshot> good;
    if (exists(copy)) {
        try {
            good = SaveFile(copy, schema_.newest()).stored();
        } catch (const DamageError& damage) {
            engine::log::warning("{} is damaged: {}", copy.string(), damage.what());
            setAside(copy);
        }
    }
    setAside(file);
    SaveFile::create(file, good.value_or(Snapshot{.schema = schema_.newest()}));
    untold_.push_back(good ? SaveTrouble::Restored : SaveTrouble::StartedAnew);
}

void Save::setAside(const fs::path& file) const {
    fs::path place;
    int number = 0;
    do
        place = folder_ / fmt::format("damaged-{}-{}", ++number, file.filename().string());
    while (exists(place) || exists(SaveFile::logOf(place)));

    // The file moves before its log. If stopped in between, a log left alone still leads to
    // recovery, while a file without its log could open short of its latest commits.
    if (exists(file))
        rename(file, place);
    if (exists(SaveFile::logOf(file)))
        rename(SaveFile::logOf(file), SaveFile::logOf(place));
}

void Save::migrate() {
    const auto markAllChanged = [this] {
        for (const auto& [key, value] : entries())
            changed_.insert(key);
    };
    for (; current_.schema < schema_.newest(); ++current_.schema) {
        // The first pass catches keys that the migration removes, the second those it adds. Going
        // from schema 1 to 3 runs migrations 0 and 1.
        markAllChanged();
        schema_.migrations[current_.schema - 1](current_.entries);
        markAllChanged();
    }
}

std::ranges::subrange<Entries::const_iterator> Save::under(std::string_view prefix) const {
    const auto first = entries().lower_bound(prefix);
    // Keys are sorted, so matches stand together. The prefix "bag.1" also takes "bag.12" unless it
    // ends in a separator.
    auto last = first;
    while (last != entries().end() && last->first.starts_with(prefix))
        ++last;
    return {first, last};
}

const SaveValue* Save::find(std::string_view key) const {
    const auto found = entries().find(key);
    return found == entries().end() ? nullptr : &found->second;
}

void Save::set(const std::string& key, SaveValue value) {
    if (const SaveValue* old = find(key); old && *old == value)
        return;
    current_.entries.insert_or_assign(key, std::move(value));
    changed_.insert(key);
}

void Save::eraseUnder(std::string_view prefix) {
    const auto doomed = under(prefix);
    for (const auto& [key, value] : doomed)
        changed_.insert(key);
    current_.entries.erase(doomed.begin(), doomed.end());
}

bool Save::commit() {
    // Migrating an empty save changes its schema but no key, hence the second test.
    if (changed_.empty() && current_.schema == file_->stored().schema)
        return true;
    const engine::Seconds now = engine::Clock::current().uptime();
    if (now < nextAttempt_)
        return false;

    try {
        file_->write(current_, changed_);
        changed_.clear();
        failing_ = false;
    } catch (const engine::Error& failure) {
        nextAttempt_ = now + kRetryPause;
        // Only the first failure of a run is queued; a successful commit ends the run.
        if (!std::exchange(failing_, true)) {
            engine::log::warning("the save cannot be written: {}", failure.what());
            untold_.push_back(SaveTrouble::CannotWrite);
        }
    }
    return !failing_;
}

std::optional<SaveTrouble> Save::takeTrouble() {
    if (untold_.empty())
        return std::nullopt;
    const SaveTrouble oldest = untold_.front();
    untold_.erase(untold_.begin());
    return oldest;
}

} // namespace tarnvale
