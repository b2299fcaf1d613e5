/*
 * Writes diary texts out character by character and finds the labels and sound files that go with
 * them. The text is UTF-8, so counting and cutting both step by characterLength, which keeps a
 * multi-byte character whole.
 */
#include "app/objects/diary/Typewriter.h"

namespace tarnvale {
namespace {

constexpr int kTextsOnALeaf = 4;

// The first byte gives the length: below 0xC0 one byte, below 0xE0 two, below 0xF0 three,
// otherwise four. A stray continuation byte counts as one character, so a walk always moves
// forward.
std::size_t characterLength(unsigned char first) {
    if (first < 0xC0)
        return 1;
    if (first < 0xE0)
        return 2;
    if (first < 0xF0)
        return 3;
    return 4;
}

} // namespace

// `begin` and `end` are byte offsets. For "a中b" with first 2 and count 1, begin is 1 and end is 4,
// which cuts out "中".
std::string utf8str(std::string_view text, int first, int count) {
    std::size_t begin = 0;
    for (int skipped = 1; skipped < first && begin < text.size(); ++skipped)
        begin += characterLength(static_cast<unsigned char>(text[begin]));
    std::size_t end = begin;
    for (int taken = 0; taken < count && end < text.size(); ++taken)
        end += characterLength(static_cast<unsigned char>(text[end]));
    // A last character cut short can carry the offsets past the end, where substr would throw.
    begin = std::min(begin, text.size());
    return std::string(text.substr(begin, std::min(end, text.size()) - begin));
}

int utf8Length(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(static_cast<unsigned char>(text[at])))
        ++count;
    return count;
}

void typeText(Label& label, const std::string& text, std::function<void()> done) {
    // The whole text is laid out at once, so that no line breaks elsewhere while it is being written.
    label.setText(text);
    label.showFirst(0);
    label.setVisible(true);
    const int length = utf8Length(text);
    // Without this an empty text would wait for a tick; here `done` runs before typeText returns.
    if (length == 0) {
        label.showFirst(std::nullopt);
        done();
        return;
    }
    auto shown = std::make_shared<int>(0);
    // The closure must cancel its own timer, which exists only once `every` has returned, so both
    // share this holder. The label is captured by reference and must live as long as the writing.
    auto timer = std::make_shared<Scheduled>();
    *timer = label.every(kTypingStep, [&label, length, shown, timer, done = std::move(done)] {
        label.showFirst(std::size_t(++*shown));
        if (*shown < length)
            return;
        label.showFirst(std::nullopt);
        // Cancelling may end this very closure, so what is still to do is taken out of it first.
        const auto finish = done;
        timer->cancel();
        finish();
    });
}

// A missing number is skipped, so a label's place in the result need not match the number in its
// name.
std::vector<Handle<Label>> leafTexts(const Node& leaf) {
    std::vector<Handle<Label>> texts;
    for (int number = 1; number <= kTextsOnALeaf; ++number)
        if (const auto text = leaf.find(fmt::format("Text_{}", number)).as<Label>())
            texts.push_back(text);
    return texts;
}

std::string spokenLine(std::string_view storyId, int page, int text) {
    return fmt::format("music/{}_{}_{}.mp3", storyId, page, text);
}

} // namespace tarnvale
