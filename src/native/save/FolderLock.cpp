/*
 * Holds an exclusive lock on a file in the save's folder from construction until the descriptor is
 * closed.
 */
#include "native/save/FolderLock.h"

#include "native/save/SaveError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace tarnvale {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code failure;
    create_directories(folder, failure);
    const std::filesystem::path file = folder / "save.lock";
    // Close-on-exec keeps a program started by the game from inheriting the descriptor, and the
    // lock with it.
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // An existing lock file may open even in a folder that takes no new files, hence the second
    // check.
    if (descriptor_ < 0 || access(folder.c_str(), W_OK) != 0) {
        // Read before close, which may change errno.
        const std::string reason = failure ? failure.message() : std::strerror(errno);
        if (descriptor_ >= 0)
            close(descriptor_);
        throw SaveError(SaveTrouble::CannotOpen, fmt::format("{}: {}", folder.string(), reason));
    }
    // Any other failure means a file system without locks, where SQLite's own must do.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw SaveError(SaveTrouble::InUse, fmt::format("another game holds {}", file.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

} // namespace tarnvale
