/*
 * Reads and replaces whole files, and finds resources by trying a list of folders in order.
 */
#include "engine/system/Files.h"

#include "engine/system/Error.h"

#include <unistd.h>

#include <cstring>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

fs::path programFolder() {
    return fs::canonical("/proc/self/exe").parent_path();
}

std::string readFile(const fs::path& file) {
    std::error_code failure;
    const auto size = fs::file_size(file, failure);
    // The size is taken first, and a file that turns out shorter makes the read below fail.
    if (failure)
        throw Error("{}: {}", file.string(), failure.message());
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size)))
        throw Error("{}: {}", file.string(), std::strerror(errno));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::error_code failure;
    // The outcome is not tested here: a bare file name has no parent to make, and a folder that is
    // really missing makes opening the draft fail.
    fs::create_directories(file.parent_path(), failure);

    // Lying beside the target keeps the draft on the same file system, where a rename replaces the
    // file in one step. The thread id keeps writers on different threads from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a full disk may show in the stream's state only after this.
    stream.close();
    if (stream)
        fs::rename(draft, file, failure);
    else
        failure.assign(errno ? errno : EIO, std::generic_category());

    if (failure) {
        // Kept before `remove` overwrites `failure`.
        const std::string reason = failure.message();
        fs::remove(draft, failure);
        throw Error("{}: {}", file.string(), reason);
    }
}

Files::Files(const std::vector<fs::path>& roots, const std::vector<std::string>& searchPaths) {
    // Roots a and b with search paths x and y give a/x, a/y, b/x, b/y.
    for (const fs::path& root : roots)
        for (const std::string& searchPath : searchPaths)
            folders_.push_back(root / searchPath);
}

std::optional<fs::path> Files::find(std::string_view path) const {
    for (const fs::path& folder : folders_) {
        std::error_code ignored;
        if (fs::path file = folder / path; fs::is_regular_file(file, ignored))
            return file;
    }
    return std::nullopt;
}

fs::path Files::locate(std::string_view path) const {
    if (auto file = find(path))
        return *file;
    throw Error("{}: no such resource", path);
}

} // namespace engine
