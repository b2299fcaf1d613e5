#include "bake/core/CacheClaim.h"

#include <fcntl.h>
#include <unistd.h>

namespace bake {

// Each key locks its own byte, far beyond the end of one empty file.
CacheClaim::CacheClaim(const std::filesystem::path& cacheFolder, const Key& key) {
    std::error_code ignored;
    create_directories(cacheFolder, ignored);
    file_ = open((cacheFolder / "claims").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    const off_t byte = std::stoll(key.hex().substr(0, 12), nullptr, 16);
    const struct flock claim = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
    if (file_ >= 0)
        fcntl(file_, F_OFD_SETLKW, &claim);
}

CacheClaim::~CacheClaim() {
    if (file_ >= 0)
        close(file_);
}

} // namespace bake
