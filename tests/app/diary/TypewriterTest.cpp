#include "app/objects/diary/Typewriter.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

TEST(Typewriter, CharactersAreCountedByTheirFirstByteAndAShortTextGivesWhatItHas) {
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
    EXPECT_EQ(utf8str("\xF0\x9F\x93\xB1!", 1, 1), "\xF0\x9F\x93\xB1");
}

} // namespace
} // namespace tarnvale
