#pragma once

#include "bake/core/Key.h"

#include <filesystem>

namespace bake {

/// The right to make one cache entry. Whoever else wants the same entry, in this bake or another, waits here and
/// then finds it made. The claim ends with this object or with its process.
class CacheClaim {
public:
    /// Where the cache cannot be locked, nobody waits.
    CacheClaim(const std::filesystem::path& cacheFolder, const Key& key);
    ~CacheClaim();
    CacheClaim(const CacheClaim&) = delete;
    CacheClaim& operator=(const CacheClaim&) = delete;

private:
    int file_ = -1;
};

} // namespace bake
