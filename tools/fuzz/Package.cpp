// A content package, signed here so that what is fuzzed is the archive behind the signature, then unpacked.
#include "app/loader/Package.h"

#include "engine/system/Error.h"
#include "engine/system/TemporaryFolder.h"

#include <sodium.h>

#include <array>
#include <cstddef>
#include <cstdint>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Signer signer;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const tarnvale::Package package(signer.signedBytes(bytes), signer.publicHex);
        const engine::TemporaryFolder folder;
        package.unpack(folder.path());
    } catch (const engine::Error&) {
        // Refused, as a damaged or unsafe package is.
    }
    return 0;
}
