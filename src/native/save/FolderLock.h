#pragma once

#include <filesystem>

namespace tarnvale {

/// Keeps a second game out of the save's folder. The system lifts the lock when its holder dies, however it dies.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `SaveError`.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace tarnvale
