#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// The characters of `text`; each byte that belongs to no valid character gives `kReplacement`.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

inline std::size_t length(std::string_view text) {
    return decode(text).size();
}

/// The first `count` characters of `text`.
inline std::string prefix(std::string_view text, std::size_t count) {
    return encode(decode(text).substr(0, count));
}

} // namespace engine::utf8
