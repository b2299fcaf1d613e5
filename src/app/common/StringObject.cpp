/*
 * Splits a text by the measured width of its characters, not by their number or at word breaks.
 */
#include "app/common/StringObject.h"

#include "engine/render/Font.h"
#include "engine/system/Utf8.h"

namespace tarnvale::StringObject {

std::vector<std::string> ConvertStrToList(const SplitParams& params) {
    constexpr float kUsualCharacters = 12;
    const float limit = params.limitLen.value_or(kUsualCharacters * params.fontSize);
    // Starting with one empty line means that an empty text still gives one line.
    std::vector<std::string> lines(1);
    float width = 0;
    for (const char32_t character : engine::utf8::decode(params.fontStr)) {
        lines.back() += engine::utf8::encode({&character, 1});
        width += engine::Font::current().advance(character, params.fontSize);
        // At size 26 the default limit is 312. If each character is 26 wide, the twelfth ends the
        // line, and a text of exactly twelve gives a second, empty line.
        if (width >= limit) {
            lines.emplace_back();
            width = 0;
        }
    }
    return lines;
}

} // namespace tarnvale::StringObject
