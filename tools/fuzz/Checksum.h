// The binary form of a document carries a checksum, behind which a mutated body would never get. A target puts the
// right one on an input in that form, so that what is fuzzed is the reading of the body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace fuzz {

inline std::string withChecksum(std::string_view bytes) {
    constexpr std::string_view kSignature = "\x89TVD";
    constexpr std::size_t kChecksumLength = 8;
    std::string fixed(bytes);
    if (!bytes.starts_with(kSignature) || bytes.size() < kSignature.size() + kChecksumLength)
        return fixed;
    std::uint32_t hash = 2166136261;
    for (const unsigned char byte : bytes.substr(kSignature.size() + kChecksumLength))
        hash = (hash ^ byte) * 16777619;
    fixed.replace(kSignature.size(), kChecksumLength, fmt::format("{:08x}", hash));
    return fixed;
}

} // namespace fuzz
