/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front of the view and never fails, as bad bytes become `kReplacement`; both directions share one
 * table of length limits.
 */
#include "engine/system/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

/// By length in bytes, the first character that needs that many.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

/// Takes the first character off `text`.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits: 0 for ASCII, 1 for a stray continuation byte, 3 for 0xe2.
    const std::size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return kReplacement;

    char32_t character = lead & (0x7f >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        // Only the lead byte is gone by now, so decoding resumes at the byte right after it.
        if ((byte & 0xc0) != 0x80)
            return kReplacement;
        character = character << 6 | (byte & 0x3f);
    }
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    // Refuses overlong forms too: 0xc0 0x80 would give 0, which is below 0x80.
    if (character < kFirstOfLength[length] || character > 0x10ffff || surrogate)
        return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += take(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (character < kFirstOfLength[length])
            --length;
        // The cast to `char` keeps the low byte: U+20AC has length 3 and mark 0x1fe0, so its bytes
        // are 0xe2, 0x82, 0xac.
        const unsigned leadMark = length == 1 ? 0 : 0xff00 >> length;
        text += char(leadMark | character >> 6 * (length - 1));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
            text += char(0x80 | (character >> shift & 0x3f));
    }
    return text;
}

} // namespace engine::utf8
