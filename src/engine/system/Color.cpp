/*
 * Reads a colour from its hexadecimal notation.
 */
#include "engine/system/Color.h"

#include "engine/system/Error.h"

#include <charconv>

namespace engine {

Color Color::parse(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        throw Error("\"{}\" is not a colour (#rrggbb or #rrggbbaa)", text);
    // "#11223380" is read as 0x11223380: the shift leaves 0x112233, and the cast keeps 0x80 as
    // alpha.
    return text.size() == 7 ? hex(value) : hex(value >> 8).withAlpha(std::uint8_t(value));
}

} // namespace engine
