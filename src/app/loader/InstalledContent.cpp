#include "app/loader/InstalledContent.h"

#include "app/loader/Package.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace tarnvale {
namespace {

namespace fs = std::filesystem;
using namespace engine;

/// Holds the version of the program that installed the content. It is beside "res", out of a package's reach.
constexpr std::string_view kStampFile = "program.txt";

/// Copies by links, which cost neither time nor room, where the file system has them.
void mirror(const fs::path& from, const fs::path& to) {
    std::error_code unlinkable;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links, unlinkable);
    if (unlinkable)
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::skip_existing);
}

void flushToDisk(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int failure = descriptor >= 0 && ::fsync(descriptor) == 0 ? 0 : errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (failure)
        throw Error("{}: {}", path.string(), std::strerror(failure));
}

} // namespace

InstalledContent::InstalledContent(const fs::path& saveFolder, std::string programVersion)
    : folder_(saveFolder / "content"), staging_(saveFolder / "staging"), programVersion_(std::move(programVersion)) {
    std::error_code ignored;
    if (!fs::exists(folder_, ignored))
        fs::rename(previous_, folder_, ignored);
    if (!isForThisProgram())
        discard("it was installed for another version of the game");
}

bool InstalledContent::isForThisProgram() const {
    try {
        return readFile(folder_ / kStampFile) == programVersion_;
    } catch (const Error&) {
        return false;
    }
}

void InstalledContent::stage(const Package& package, std::stop_token stop) const {
    fs::remove_all(previous_);
    fs::remove_all(next_);
    fs::create_directories(next_);
    if (fs::exists(folder_))
        mirror(folder_, next_);
    package.unpack(next_ / "res", stop);
    writeFile(next_ / kStampFile, programVersion_);

    // Otherwise a power cut could leave the folder in place with its files empty.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(next_))
        flushToDisk(entry.path());
}

void InstalledContent::commit() {
    if (fs::exists(folder_))
        fs::rename(folder_, previous_);
    try {
        fs::rename(next_, folder_);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::rename(previous_, folder_, ignored);
        throw;
    }
    changed_ = true;
}

void InstalledContent::clearStaging() const {
    std::error_code ignored;
    fs::remove_all(staging_, ignored);
}

bool InstalledContent::discard(std::string_view reason) {
    std::error_code failure;
    if (!fs::exists(folder_, failure))
        return false;
    log::warning("the downloaded content is discarded: {}", reason);
    // In this order, the next start finishes a removal that is interrupted.
    clearStaging();
    fs::remove(folder_ / kStampFile, failure);
    fs::remove_all(folder_, failure);
    return !failure;
}

} // namespace tarnvale
