/*
 * Creates a uniquely named folder and removes it on destruction.
 */
#include "engine/system/TemporaryFolder.h"

#include "engine/system/Error.h"

#include <cstdlib>
#include <cstring>

namespace engine {

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
    // `mkdtemp` writes the final name over the X's, so it needs a writable string.
    std::string pattern = parent / "scratch-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error("cannot make a folder in {}: {}", parent.string(), std::strerror(errno));
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace engine
