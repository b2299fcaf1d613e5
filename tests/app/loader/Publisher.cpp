/*
 * Builds signed zip packages for the loader tests and can falsify the sizes they claim. A package
 * is the bytes of a zip archive followed by a detached signature over exactly those bytes. Each
 * Publisher makes its own key pair, so one publisher's signature does not fit another's public
 * key.
 */
#include "Publisher.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/TemporaryFolder.h"

#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>
#include <zip.h>

namespace test {

Publisher::Publisher() {
    // The library must be initialised before a key is made. A result of 1 only means that this was
    // already done, so just a negative one counts as failure.
    if (sodium_init() < 0 || crypto_sign_keypair(publicKey_.data(), secretKey_.data()) != 0)
        throw engine::Error("no key can be made");
}

std::string Publisher::publicKey() const {
    return fmt::format("{:02x}", fmt::join(publicKey_, ""));
}

std::string Publisher::archive(const std::vector<File>& files) {
    const engine::TemporaryFolder folder;
    zip_t* zip = zip_open((folder / "package.zip").c_str(), ZIP_CREATE, nullptr);
    for (const File& file : files) {
        // The final 0 of the buffer source leaves ownership of the bytes with the caller. libzip
        // reads them when the archive is closed, so the files must stay alive until then.
        const auto index =
            zip_file_add(zip, file.name.c_str(), zip_source_buffer(zip, file.bytes.data(), file.bytes.size(), 0), 0);
        // Unix modes sit in the upper 16 bits of the external attributes. For a link, the entry's
        // bytes are the path it points to.
        const zip_uint32_t mode = (file.isLink ? S_IFLNK : S_IFREG) | 0777;
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    // The archive is written to disk here, so it can only be read back afterwards.
    zip_close(zip);
    return engine::readFile(folder / "package.zip");
}

std::string Publisher::sign(const std::string& archive) const {
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(archive.data()),
                         archive.size(), secretKey_.data());
    return archive + std::string(signature.begin(), signature.end());
}

std::string claimingSize(std::string archive, std::uint32_t size) {
    constexpr std::string_view kDirectoryEntry = "PK\1\2";
    constexpr std::size_t kSizeField = 24;
    // Rewrites the unpacked size in each central directory entry, low byte first: 10 becomes 0A 00
    // 00 00. The packed data stays as it was, so claim and content disagree.
    for (auto at = archive.find(kDirectoryEntry); at != std::string::npos; at = archive.find(kDirectoryEntry, at + 1))
        for (std::size_t byte = 0; byte < sizeof size; ++byte)
            archive.at(at + kSizeField + byte) = char(size >> (8 * byte));
    return archive;
}

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    if (exists(folder))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (!entry.is_directory())
                files[entry.path().lexically_relative(folder)] = engine::readFile(entry);
    return files;
}

} // namespace test
