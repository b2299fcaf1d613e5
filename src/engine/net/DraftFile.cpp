/*
 * Writes the bytes to a draft in the target's own folder and renames it over the target on commit,
 * so the target never holds half a file. Call `open` first, then `append` as often as needed, then
 * `commit`.
 */
#include "engine/net/DraftFile.h"

#include "engine/system/Error.h"

#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

DraftFile::DraftFile(fs::path file, std::uint64_t serial)
    : file_(std::move(file)), draft_(fmt::format("{}.{}.part", file_.string(), serial)) {}

DraftFile::~DraftFile() {
    // After a commit the draft's name is gone, and removing nothing is no error.
    std::error_code ignored;
    fs::remove(draft_, ignored);
}

void DraftFile::open() {
    std::error_code reportedByOpening;
    fs::create_directories(draft_.parent_path(), reportedByOpening);
    stream_.open(draft_, std::ios::binary);
    checkStream();
}

void DraftFile::append(std::string_view bytes) {
    stream_.write(bytes.data(), std::streamsize(bytes.size()));
    checkStream();
}

void DraftFile::commit() {
    // Closing flushes what is still buffered, so a full disk shows before the rename.
    stream_.close();
    checkStream();
    std::error_code failure;
    fs::rename(draft_, file_, failure);
    if (failure)
        throw Error("{}: {}", file_.string(), failure.message());
}

void DraftFile::checkStream() const {
    if (!stream_)
        throw Error("{}: {}", file_.string(), std::generic_category().message(errno));
}

} // namespace engine
