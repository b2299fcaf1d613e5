/*
 * Breaks text greedily, one newline-separated paragraph at a time. `breakLines` cuts lines off the
 * front of a paragraph, each as long as `firstLineLength` measures with the current font, and once
 * the paragraph is used up `avoidWidow` may move one character between its last two lines. Both
 * helpers ask `mayBreakBetween`, so a moved character obeys the same rules as a break.
 */
#include "engine/render/LineBreaking.h"

#include "engine/render/Font.h"

#include <cctype>

namespace engine {
namespace {

// The space is here so that it stays at the end of a line, where it is trimmed, and does not begin
// the next.
constexpr std::u32string_view kNeverFirst = U"。，、；：？！）》」』】”’…—～·,.;:?!)]% ";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
constexpr float kRoundingSlack = 0.01f;

// The range test comes first because `isalnum` is undefined for values beyond an unsigned char.
// The full stop keeps 3.14 whole.
bool inWord(char32_t character) {
    return character < 0x80 && (std::isalnum(int(character)) || character == '.');
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos && !(inWord(before) && inWord(after));
}

/// How many characters of `paragraph` go on its first line.
std::size_t firstLineLength(std::u32string_view paragraph, float fontSize, float width) {
    // 0 stands for no break found yet, as a break before the first character is never recorded.
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        if (index > 0 && mayBreakBetween(paragraph[index - 1], paragraph[index]))
            lastBreak = index;
        used += Font::current().advance(paragraph[index], fontSize);
        // A space may hang over the edge. With room for four equal characters, "ab cd" overflows
        // at index 4 and is cut at 3, before the c. A first character that is too wide is still
        // taken, or `breakLines` would never advance.
        if (index > 0 && paragraph[index] != ' ' && used > width + kRoundingSlack)
            return lastBreak > 0 ? lastBreak : index;
    }
    return paragraph.size();
}

/// A paragraph whose last line would hold one character and its punctuation, as in 着。, takes the last character
/// of the line before along to it, where it may and where it fits.
void avoidWidow(std::vector<std::u32string>& lines, std::size_t firstOfParagraph, float fontSize, float width) {
    if (lines.size() < firstOfParagraph + 2)
        return;
    std::u32string& last = lines.back();
    std::u32string& before = lines[lines.size() - 2];
    const auto body = std::ranges::count_if(
        last, [](char32_t character) { return kNeverFirst.find(character) == std::u32string_view::npos; });
    // The line before must keep at least two characters and must itself end where a break is
    // allowed.
    if (body != 1 || before.size() < 3 || !mayBreakBetween(before[before.size() - 2], before.back()) ||
        Font::current().width(before.substr(before.size() - 1) + last, fontSize) > width + kRoundingSlack)
        return;
    last.insert(last.begin(), before.back());
    before.pop_back();
}

} // namespace

std::vector<std::u32string> breakLines(std::u32string_view text, float fontSize, float width) {
    std::vector<std::u32string> lines;
    // `<=` lets an empty text, or one that ends in a newline, give a last empty line: "a\n" makes
    // two lines.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
        start += paragraph.size() + 1;
        const std::size_t firstOfParagraph = lines.size();
        do {
            std::u32string_view line = paragraph.substr(0, width > 0 ? firstLineLength(paragraph, fontSize, width)
                                                                     : std::u32string_view::npos);
            paragraph.remove_prefix(line.size());
            // Spaces are trimmed where a line was broken, not at the end of a paragraph. A line of
            // nothing but spaces becomes empty, since `npos` + 1 is 0.
            if (!paragraph.empty())
                line = line.substr(0, line.find_last_not_of(' ') + 1);
            lines.emplace_back(line);
        } while (!paragraph.empty());
        if (width > 0)
            avoidWidow(lines, firstOfParagraph, fontSize, width);
    }
    return lines;
}

} // namespace engine
