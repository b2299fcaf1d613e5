/*
 * Checks how UTF-8 text is counted and cut by characters, and how a label is typed out over time.
 * The typing test compares a half-written label with one that held the whole text from the start,
 * then lets the typing run to its end.
 */
#include "app/objects/diary/Typewriter.h"
#include "support/game/GameTest.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

TEST(Typewriter, CharactersAreCountedByTheirFirstByteAndAShortTextGivesWhatItHas) {
    // Ten characters, though the Chinese ones take three bytes: positions count from 1, so O is
    // the seventh and 吗 the ninth. A start at 11 lies past the end and gives an empty text.
    const std::string mixed = "我有5%电，OK吗？";
    EXPECT_EQ(utf8Length(mixed), 10);
    const struct {
        int first;
        int count;
        const char* expected;
    } cases[] = {
        {1, 1, "我"},
        {1, 3, "我有5"},
        {3, 2, "5%"},
        {7, 3, "OK吗"},
        {9, 5, "吗？"},
        {11, 2, ""},
        {1, 99, "我有5%电，OK吗？"},
    };
    for (const auto& [first, count, expected] : cases)
        EXPECT_EQ(utf8str(mixed, first, count), expected) << first << ", " << count;
    // A character of four bytes is kept whole, and the "!" after it stays out.
    EXPECT_EQ(utf8str("\xF0\x9F\x93\xB1!", 1, 1), "\xF0\x9F\x93\xB1");
}

using TypedText = test::GameTest;

// A line that broke one way while the text was half written and another once it was whole would jump.
TEST_F(TypedText, IsLaidOutAsTheWholeTextWhileItIsWritten) {
    startOnEmptyScene();
    const std::string text = "被劫的姑娘叫小乔。她眨眨眼：“你猜，今年是哪一年？”";
    const TextStyle style{.fontSize = 26, .wrap = 300};
    const Size whole = runningScene().add<Label>(text, style)->textSize();
    const auto label = runningScene().add<Label>(text, style);
    bool done = false;
    // `done` is captured by reference, so it has to outlive the typing.
    typeText(*label, text, [&done] { done = true; });

    play("wait 0.1");
    const std::string written = label->content().text;
    EXPECT_FALSE(written.empty());
    EXPECT_LT(written.size(), text.size());
    EXPECT_TRUE(text.starts_with(written));
    // The content is still a part of the text, yet the measured size is already that of the whole,
    // so no line can break differently later.
    EXPECT_EQ(label->textSize(), whole);
    EXPECT_FALSE(done);

    play("wait 1");
    EXPECT_TRUE(done);
    EXPECT_EQ(label->content().text, text);
    EXPECT_EQ(label->textSize(), whole);
}

} // namespace
} // namespace tarnvale
