#include "engine/render/LineBreaking.h"

#include "engine/render/Font.h"

#include <cctype>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"。，、；：？！）》」』】”’…—～·,.;:?!)]% ";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
// Closing punctuation that may stand past the end of a line, so that it need not take the word before it along to
// the next line and leave that alone there.
constexpr std::u32string_view kHanging = U"。，、；：？！）》」』】”’,.;:?!)]";
// As in 。” at the end of a quotation.
constexpr std::size_t kMostHanging = 2;

bool inWord(char32_t character) {
    return character < 0x80 && (std::isalnum(int(character)) || character == '.');
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos && !(inWord(before) && inWord(after));
}

bool hangs(char32_t character) {
    return kHanging.find(character) != std::u32string_view::npos;
}

/// A paragraph's last line that would hold one character and its punctuation takes the last character of the line
/// before along, where it may.
void avoidWidow(std::vector<std::u32string>& lines, std::size_t firstOfParagraph) {
    if (lines.size() < firstOfParagraph + 2)
        return;
    std::u32string& last = lines.back();
    std::u32string& before = lines[lines.size() - 2];
    const auto body = std::ranges::count_if(last, [](char32_t character) { return !hangs(character); });
    const bool fits = last.size() - std::size_t(body) <= kMostHanging;
    if (body != 1 || !fits || hangs(last.front()) || before.size() < 3 ||
        !mayBreakBetween(before[before.size() - 2], before.back()))
        return;
    last.insert(last.begin(), before.back());
    before.pop_back();
}

/// How many characters of `paragraph` go on its first line.
std::size_t firstLineLength(std::u32string_view paragraph, float fontSize, float width) {
    constexpr float kRoundingSlack = 0.01f;
    std::size_t lastBreak = 0;
    float used = 0;
    float unhung = 0;        // what the line takes without the closing punctuation at its end
    std::size_t hanging = 0; // how much closing punctuation there is at its end
    for (std::size_t index = 0; index < paragraph.size(); ++index) {
        const char32_t character = paragraph[index];
        if (index > 0 && mayBreakBetween(paragraph[index - 1], character))
            lastBreak = index;
        used += Font::current().advance(character, fontSize);
        hanging = hangs(character) ? hanging + 1 : 0;
        if (hanging == 0)
            unhung = used;
        const bool mayHang = hanging > 0 && hanging <= kMostHanging && unhung > 0 && unhung <= width + kRoundingSlack;
        if (index > 0 && character != ' ' && used > width + kRoundingSlack && !mayHang)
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
        const std::size_t firstOfParagraph = lines.size();
        do {
            std::u32string_view line = paragraph.substr(0, width > 0 ? firstLineLength(paragraph, fontSize, width)
                                                                     : std::u32string_view::npos);
            paragraph.remove_prefix(line.size());
            if (!paragraph.empty())
                line = line.substr(0, line.find_last_not_of(' ') + 1);
            lines.emplace_back(line);
        } while (!paragraph.empty());
        if (width > 0)
            avoidWidow(lines, firstOfParagraph);
    }
    return lines;
}

} // namespace engine
