/*
 * Checks the basic services one by one: the clock, random numbers, file lookup, documents, text
 * decoding and easing curves. None of these tests needs a stage, and each builds the objects and
 * files it uses. Most feed both good and damaged input and expect an Error for the damaged.
 */
#include "engine/system/Clock.h"
#include "engine/system/Document.h"
#include "engine/system/Easing.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "engine/system/TemporaryFolder.h"
#include "engine/system/Utf8.h"
#include "support/Errors.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Clock, VirtualTimeCrossesTheYearFrameByFrameAndSettingItLeavesUptimeAlone) {
    Clock clock(LocalTime::parse("2026-12-31 23:59"));
    const int firstDay = clock.localTime().dayNumber();
    // 3600 frames of a sixtieth make 60 s. The rounding of so many small steps must not leave the
    // clock a second short of midnight.
    for (int frame = 0; frame < 3600; ++frame)
        clock.advance(1.0s / 60);
    EXPECT_EQ(clock.localTime(), LocalTime::parse("2027-01-01 00:00:00"));
    EXPECT_EQ(clock.localTime().dayNumber(), firstDay + 1);

    // Local time jumps back by years while uptime stays at the 60 s that were really advanced.
    clock.setLocalTime(LocalTime::parse("2024-02-29 12:30"));
    EXPECT_EQ(clock.localTime(), (LocalTime{2024, 2, 29, 12, 30}));
    EXPECT_NEAR(clock.uptime().count(), 60, 1e-6);

    for (const char* text : {"2026-02-29 10:00", "2026-03-02 24:00", "2026-03-02", "tomorrow"})
        EXPECT_THROW(LocalTime::parse(text), Error) << text;
}

TEST(Random, RangesIncludeBothEndsEvenly) {
    // The fixed seed gives the same draws in every run, so the tolerance below cannot fail by
    // chance.
    RandomStream stream(7);
    std::map<int, int> counts;
    for (int draw = 0; draw < 30000; ++draw)
        ++counts[stream.between(-1, 1)];
    ASSERT_EQ(counts.size(), 3u);
    for (const int value : {-1, 0, 1})
        EXPECT_NEAR(counts[value], 10000, 300);
}

TEST(Files, DownloadedContentWinsOverEverySearchPathOfTheProgram) {
    const TemporaryFolder content, program;
    writeFile(program / "src/a.txt", "shipped");
    writeFile(program / "res/b.txt", "shipped");
    writeFile(content / "res/a.txt", "downloaded");
    // a.txt lies under src/ in the program and under res/ in the content. Although src/ is
    // searched first, the content wins, so all paths of one root are tried before the next root.
    const Files files({content.path(), program.path()}, {"src/", "res/"});

    EXPECT_EQ(files.read("a.txt"), "downloaded");
    EXPECT_EQ(files.read("b.txt"), "shipped");
    EXPECT_THAT(test::thrownError([&] { files.read("c.txt"); }), HasSubstr("c.txt"));
}

TEST(Document, EveryDamageToTheBinaryFormIsNoticed) {
    const Json original{{"name", "关羽"}, {"pos", {1.5, -2}}};
    const std::string bytes = encodeDocument(original);
    EXPECT_EQ(parseDocument(bytes), original);

    // One bit is flipped in each byte in turn, and each shorter length is tried, down to nothing
    // at all.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string flipped = bytes;
        flipped[at] ^= 0x10;
        EXPECT_THROW(parseDocument(flipped), Error) << at;
        EXPECT_THROW(parseDocument(bytes.substr(0, at)), Error) << at;
    }
    // The brackets balance, so it is the depth of 100,000 that is refused, before it can use up
    // the stack.
    EXPECT_THROW(parseDocument(std::string(100000, '[') + std::string(100000, ']')), Error);
}

TEST(Utf8, CharactersOfEveryLengthSurviveAndBrokenBytesAreReplaced) {
    EXPECT_EQ(utf8::decode("aé关😀"), U"aé关😀");
    // The limit counts characters, not bytes: these four take 1 + 2 + 3 + 4 = 10 bytes.
    EXPECT_EQ(utf8::prefix("aé关😀!", 4), "aé关😀");
    // Each byte that belongs to no whole character gives one replacement: two before the a, three
    // after it. The literal is split because the a would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(utf8::decode("\xe5\x85"
                           "a\xc0\x80\xf0"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD\uFFFD");
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // The loop ends before Ease::Hold. For the others, neighbouring points a thousandth apart may
    // differ by at most 0.02.
    for (int index = 0; index < int(Ease::Hold); ++index)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(Ease(index), step / 1000.f), eased(Ease(index), (step + 1) / 1000.f), 0.02f) << index;
}

} // namespace
} // namespace engine
