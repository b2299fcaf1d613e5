// A content package, signed here so that what is fuzzed is the archive behind the signature, then unpacked. An input
// that is not a zip archive lists entries instead, a line of name and a line of content each, and is zipped here: the
// archive's checksums would otherwise keep most mutations from the checks of names, kinds and documents.
#include "app/loader/Package.h"

#include "engine/system/Error.h"
#include "engine/system/TemporaryFolder.h"

#include <sodium.h>
#include <zip.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

struct Signer {
    Signer() {
        if (sodium_init() < 0)
            std::abort();
        const std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
        crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());
        std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> hex{};
        sodium_bin2hex(hex.data(), hex.size(), publicKey.data(), publicKey.size());
        publicHex = hex.data();
    }

    std::string signedBytes(std::string_view bytes) const {
        std::string result(bytes);
        std::array<unsigned char, crypto_sign_BYTES> signature{};
        crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(bytes.data()),
                             bytes.size(), secretKey.data());
        result.append(reinterpret_cast<const char*>(signature.data()), signature.size());
        return result;
    }

    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
    std::string publicHex;
};

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string zipped(std::string_view listing) {
    const std::vector<std::string> lines = linesOf(listing);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    for (std::size_t line = 0; archive && line + 1 < lines.size(); line += 2) {
        const std::string& content = lines[line + 1];
        zip_source_t* file = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (file && zip_file_add(archive, lines[line].c_str(), file, ZIP_FL_OVERWRITE | ZIP_FL_ENC_RAW) < 0)
            zip_source_free(file);
    }
    std::string bytes;
    if (archive && zip_close(archive) != 0)
        zip_discard(archive);
    else if (archive && zip_source_open(buffer) == 0) {
        char chunk[4096];
        for (zip_int64_t read; (read = zip_source_read(buffer, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, std::size_t(read));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Signer signer;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string bytes = input.starts_with("PK") ? std::string(input) : zipped(input);
    try {
        const tarnvale::Package package(signer.signedBytes(bytes), signer.publicHex);
        const engine::TemporaryFolder folder;
        package.unpack(folder.path());
    } catch (const engine::Error&) {
        // Refused, as a damaged or unsafe package is.
    }
    return 0;
}
