#pragma once

#include "bake/core/Plan.h"

#include <optional>

namespace bake {

/// What earlier bakes made, by key. Any number of bakes, of any checkouts, may use one folder at once: an entry
/// appears whole or not at all, and one that is damaged or has just been pruned is simply made again.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `tarnvale/bake` in the user's cache folder.
    static std::filesystem::path usualFolder();

    std::optional<Contents> find(const Key& key) const;
    /// Gives up quietly if the folder cannot be written: the next bake is only slower for it.
    void store(const Key& key, const Contents& contents) const;
    /// Deletes the entries that have gone unused longest until the rest take at most `limit` bytes.
    void prune(std::uintmax_t limit) const;

private:
    std::filesystem::path fileOf(const Key& key) const;

    std::filesystem::path folder_;
};

} // namespace bake
