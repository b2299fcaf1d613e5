/*
 * Refuses a download that fails any test, then writes out what it holds. The constructor checks
 * the signature over the raw bytes before the zip library sees them, opens the signed part as an
 * archive, and walks its directory once to build `entries_`. Unpacking goes through that list
 * alone, so it relies on the names and sizes having passed the tests there. Contents are first
 * read in `unpack`, so a damaged entry shows up only then, perhaps after others have been written.
 */
#include "app/loader/Package.h"

#include "engine/system/Document.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>
#include <sodium.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>

namespace tarnvale {
namespace {

namespace fs = std::filesystem;
using engine::Error;

// All that a package may hold. The typeface is not among it, because the engine cannot start without a sound one.
constexpr std::array kDocuments{".csb", ".fnt", ".index", ".json", ".plist", ".skel"};
// `unpack` writes these as they are read, while the documents above must also get through the
// parser.
constexpr std::array kOtherData{".mp3", ".png", ".txt"};

// The match is exact and on the last extension only: "a.b.png" passes as ".png", while "a.PNG"
// does not.
bool isOneOf(const auto& extensions, const fs::path& file) {
    return std::ranges::find(extensions, file.extension().string()) != extensions.end();
}

/// What the signature at the end of `bytes` vouches for.
std::string_view verified(std::string_view bytes, std::string_view publicKey) {
    if (sodium_init() < 0)
        throw Error("signatures cannot be checked here");
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
    // The length is tested first because a shorter run of valid digits would also convert, leaving
    // the rest of `key` at zero.
    if (publicKey.size() != 2 * key.size() ||
        sodium_hex2bin(key.data(), key.size(), publicKey.data(), publicKey.size(), nullptr, nullptr, nullptr) != 0)
        throw Error("no usable public key is set");
    if (bytes.size() <= crypto_sign_BYTES)
        throw Error("it is too short to be signed");

    // The signature is the last 64 bytes, so of a 1000-byte download the first 936 are checked and
    // returned. The result is a view into `bytes`, not a copy.
    const std::size_t length = bytes.size() - crypto_sign_BYTES;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (crypto_sign_verify_detached(data + length, data, length, key.data()) != 0)
        throw Error("its signature is wrong");
    return bytes.substr(0, length);
}

// The 0 passed with the buffer leaves its ownership with the caller, so `bytes` must outlive the
// archive. An archive that opens takes over the source; when opening fails, the source is still
// ours to free.
zip* openArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        zip_source_free(source);
        throw Error("it is not a zip archive");
    }
    return archive;
}

// Any ".." step is refused, even in "a/../b", which would end up inside. Letters are compared as
// unsigned, so that the bytes of UTF-8 names do not count as negative and fall below the space.
bool staysInside(const std::string& name) {
    const fs::path path(name);
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\' || letter == ':'; };
    return !path.empty() && path.is_relative() && std::ranges::none_of(name, isOdd) &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

bool isFileOrFolder(zip* archive, std::uint64_t index) {
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes) != 0)
        return false;
    // The upper half is the file's mode, or 0 from a system that has none.
    const auto type = (attributes >> 16) & S_IFMT;
    // A mode of 0100644 gives S_IFREG and passes; a symbolic link, 0120777, gives S_IFLNK and is
    // refused.
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

} // namespace

// `bytes_` is declared before `archive_`, so it is filled before the archive opens on it and
// destroyed after the archive has closed.
Package::Package(std::string bytes, std::string_view publicKey)
    : bytes_(std::move(bytes)), archive_(openArchive(verified(bytes_, publicKey)), zip_discard) {
    listEntries();
}

void Package::listEntries() {
    const std::int64_t count = zip_get_num_entries(archive_.get(), 0);
    if (count > kMostEntries)
        throw Error("it has too many entries");

    std::uint64_t total = 0;
    for (std::uint64_t index = 0; index < std::uint64_t(count); ++index) {
        zip_stat_t facts;
        if (zip_stat_index(archive_.get(), index, 0, &facts) != 0)
            throw Error("{}", zip_strerror(archive_.get()));
        const std::string name = facts.name;
        if (!staysInside(name))
            throw Error("entry {} has a path that leads outside", index + 1);
        if (!isFileOrFolder(archive_.get(), index))
            throw Error("{} is a link or a device", name);
        // Folders get no entry of their own, but their path and mode have been tested by now.
        if (name.ends_with('/'))
            continue;
        if (!isOneOf(kDocuments, name) && !isOneOf(kOtherData, name))
            throw Error("{} is not a resource", name);
        // A huge stated size could wrap `total` round, but such an entry fails the test for a
        // single file in the same condition.
        total += facts.size;
        if (facts.size > kLargestFile || total > kLargestUnpacked)
            throw Error("it is too large when unpacked");
        entries_.push_back({index, name, facts.size});
    }
}

std::string Package::read(const Entry& entry) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_.get(), entry.index, 0),
                                                                  zip_fclose);
    // The stated size can be allocated up front because `listEntries` has capped it at
    // `kLargestFile`.
    std::string bytes(entry.size, '\0');
    // Reading past the end has the checksum tested, and shows whether the stated size was a lie.
    char more = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(bytes.size()) ||
        zip_fread(file.get(), &more, 1) != 0)
        throw Error("it cannot be read from the archive");
    return bytes;
}

void Package::unpack(const fs::path& folder, std::stop_token stop) const {
    for (const Entry& entry : entries_) {
        // A stop takes effect between entries, and files written before it stay in `folder` for
        // the caller to clear.
        if (stop.stop_requested())
            throw Error("cancelled");
        try {
            const std::string bytes = read(entry);
            // Parsing comes before writing, so a document that the parser throws on is not
            // written.
            if (isOneOf(kDocuments, entry.name))
                engine::parseDocument(bytes);
            engine::writeFile(folder / entry.name, bytes);
        } catch (const Error& error) {
            throw Error("{}: {}", entry.name, error.what());
        }
    }
}

} // namespace tarnvale
