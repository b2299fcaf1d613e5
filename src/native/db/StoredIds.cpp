/*
 * Keeps an ordered list of ids as one string joined by spaces; a change reads the list, edits it
 * and writes it back, so an id must not contain a space.
 */
#include "native/db/StoredIds.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarnvale {

std::vector<std::string> StoredIds::get() const {
    // The split views refer into this string, so it has to outlive the loop.
    const std::string joined = joined_.get();
    std::vector<std::string> ids;
    for (const auto id : std::views::split(joined, ' '))
        ids.emplace_back(id.begin(), id.end());
    return ids;
}

bool StoredIds::contains(std::string_view id) const {
    return std::ranges::count(get(), id) > 0;
}

void StoredIds::add(std::string_view id, int capacity) {
    std::vector<std::string> ids = get();
    // With a capacity of 2 and two ids held, the list stays as it was.
    if (contains(id) || std::ssize(ids) >= capacity)
        return;
    ids.emplace_back(id);
    set(ids);
}

void StoredIds::remove(std::string_view id) {
    std::vector<std::string> ids = get();
    if (std::erase(ids, id) > 0)
        set(ids);
}

void StoredIds::replace(const std::string& id, const std::string& replacement) {
    std::vector<std::string> ids = get();
    // The position is kept; without a match the same list is written back.
    std::ranges::replace(ids, id, replacement);
    set(ids);
}

void StoredIds::set(const std::vector<std::string>& ids) {
    joined_.set(fmt::to_string(fmt::join(ids, " ")));
}

} // namespace tarnvale
