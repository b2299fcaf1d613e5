#include "engine/render/LineBreaking.h"

#include "engine/render/Font.h"

#include <cctype>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"。，、；：？！）》」』】”’…—～·,.;:?!)]% ";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";

bool inWord(char32_t character) {
    return character < 0x80 && (std::isalnum(int(character)) || character == '.');
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos && !(inWord(before) && inWord(after));
}

/// How many characters of `paragraph` go on its first line.
std::size_t firstLineLength(std::u32string_view paragraph, float fontSize, float width) {
    constexpr float kRoundingSlack = 0.01f;
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        if (index > 0 && mayBreakBetween(paragraph[index - 1], paragraph[index]))
            lastBreak = index;
        used += Font::current().advance(paragraph[index], fontSize);
        if (index > 0 && paragraph[index] != ' ' && used > width + kRoundingSlack)
            return lastBreak > 0 ? lastBreak : index;
    }
    return paragraph.size();
}

} // namespace

std::vector<std::u32string> breakLines(std::u32string_view text, float fontSize, float width) {
    std::vector<std::u32string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        do {
            std::u32string_view line = paragraph.substr(0, width > 0 ? firstLineLength(paragraph, fontSize, width)
                                                                     : std::u32string_view::npos);
            paragraph.remove_prefix(line.size());
            if (!paragraph.empty())
                line = line.substr(0, line.find_last_not_of(' ') + 1);
            lines.emplace_back(line);
        } while (!paragraph.empty());
    }
    return lines;
}

} // namespace engine
