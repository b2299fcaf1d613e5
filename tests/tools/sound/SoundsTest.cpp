/*
 * Bakes scores and recipes through a Bakery and judges the MP3s by decoding them again, by pitch,
 * level and length. The fixture first writes a small library of instruments, rooms and pieces that
 * the sources refer to; a test then adds its own sources, bakes and listens. score() and recipe()
 * supply the fixed frame, so a test shows only what matters to it.
 */
#include "bake/audio/Measurement.h"
#include "bake/audio/Program.h"
#include "bake/audio/SoundStudio.h"
#include "engine/system/Files.h"
#include "support/bake/Bakery.h"

#include <gmock/gmock.h>

namespace bake::audio {
namespace {

using namespace testing;

// At 120 quarter notes a minute a quarter lasts 0.5 s and a bar 2 s, unless the voices change the
// tempo. The directives come before the K: line and must bring their own line break.
std::string score(std::string_view directives, std::string_view voices) {
    return fmt::format("X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\n{}K:C\n{}\n", directives, voices);
}

std::string recipe(std::string_view layer) {
    return fmt::format(R"({{"layers": [{{{}}}]}})", layer);
}

// A view into the left channel, so the sound must outlive it.
std::span<const float> between(const Stereo& sound, double from, double to) {
    return std::span(sound.left).subspan(toFrames(from), toFrames(to - from));
}

/// Of a pure tone.
double hertzOf(std::span<const float> samples) {
    // Counts the upward crossings of zero. The count can be off by about one cycle, which is 2 Hz
    // over half a second, so the callers' tolerances must allow for that.
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles / toSeconds(samples.size());
}

class SoundsTest : public Test {
protected:
    SoundsTest() {
        write("library/instruments.json", R"({
            "sine": {"bank": 8, "program": 80, "range": ["C4", "C6"], "slides": "graces"},
            "harp": {"program": 46, "range": ["C2", "C7"], "ring": 2}})");
        write("library/rooms.json", R"({"hall": "reverb -w 70"})");
        write("library/pieces.json", R"({"beep": {"synth": "0.5 sine 500", "shape": "hold"}})");
    }

    void write(const std::string& source, std::string_view text) { bakery_.write("audio/" + source, text); }
    Report bake() { return bakery_.bake(); }
    std::string baked(const std::string& name) { return engine::readFile(bakery_.options.output / "music" / name); }
    Stereo heard(const std::string& name) { return SoundStudio().decode(baked(name)); }

    Bakery bakery_;
};

TEST_F(SoundsTest, RefusesEachKindOfBadSource) {
    // In out_of_reach the C lasts two quarters, so the B below the sine's lowest note C4 is
    // reported at 1.0 s. uneven gives the sine eight quarters and the harp four.
    const struct {
        std::string source;
        std::string text;
        const char* reason;
    } cases[] = {
        {"long_bar.abc", score("", "V:sine\nCDEF | CDEFG | CDEF |"), "has 5 time units"},
        {"stray_sign.abc", score("", "V:sine\nCD?EF |"), "abc2midi: Error in line-char 8"},
        {"no_tune.abc", "% nothing yet\n", "No tune"},
        {"no_voice.abc", score("", "CDEF |"), "every voice needs"},
        {"uneven.abc", score("", "V:sine\nC4 | C4 |\nV:harp\nC4 |"), "quarter notes long"},
        {"stranger.abc", score("", "V:kazoo\nC4 |"), "no instrument \"kazoo\""},
        {"out_of_reach.abc", score("", "V:sine\nC2 B,2 |"), "1.0 s is too low for the sine"},
        {"all_rests.abc", score("", "V:sine\nz4 |"), "voice sine: it is silent"},
        {"misspelt.abc", score("%%lop\n", "V:sine\nC4 |"), "unknown directive"},
        {"mixes_nobody.abc", score("%%mix harp -3\n", "V:sine\nC4 |"), "not one of the voices"},
        {"nowhere.abc", score("%%room cave\n", "V:sine\nC4 |"), "no room \"cave\""},
        {"brief_loop.abc", score("%%loop\n", "V:sine\nC4 |"), "too short"},
        {"empty.json", R"({"layers": []})", "not a list with something in it"},
        {"too_deep.json", recipe(R"("synth": "0.2 sine 15", "shape": "strike")"), "it clips"},
        {"overdriven.json", recipe(R"("piece": "beep", "effects": "gain 30")"), "clipped"},
        {"flat_sweep.json", recipe(R"("synth": "0.2 square 300/200", "shape": "hold")"), "cannot sweep"},
        {"bad_effect.json", recipe(R"("piece": "beep", "effects": "sparkle 3")"), "layer 1: sox failed"},
        {"bad_key.json", recipe(R"("piece": "beep", "volume": 3)"), "unknown key \"volume\""},
        {"bad_piece.json", recipe(R"("piece": "boop")"), "no piece \"boop\""},
        {"recorded.wav", "RIFF", "a score (.abc) or a recipe (.json)"},
    };
    // All are written before the one bake, so this also shows that a bad source does not hide the
    // others.
    for (const auto& bad : cases)
        write(bad.source, bad.text);

    const Report report = bake();
    for (const auto& bad : cases)
        EXPECT_THAT(report.problems, Contains(AllOf(StartsWith("audio/" + bad.source), HasSubstr(bad.reason))));
    EXPECT_FALSE(bakery_.has("music"));
}

TEST_F(SoundsTest, ALoopLastsExactlyItsBarsAndItsTailRingsOverItsStart) {
    // Ten bars of four seconds and one of two. The first beat is a rest, which only the last note can fill.
    write("tune.abc", score("%%loop\n", "V:harp\n[Q:1/4=60] z/ C/ E G c | |: CEGc | CEGc | CEGc | CEGc :| CEGc |\n"
                                        "[Q:1/4=120] C2 z c |"));
    ASSERT_THAT(bake().problems, IsEmpty());

    // The repeat plays four bars twice: 1 + 8 + 1 bars of 4 s and one of 2 s make 42 s. The harp's
    // ring must not lengthen the loop.
    const Stereo sound = heard("tune.mp3");
    EXPECT_EQ(sound.size(), toFrames(42));
    EXPECT_GT(peakOf(between(sound, 0, 0.1)), sound.peak() / 30);
    EXPECT_NEAR(Measurement::of(sound, true).loudness, Measurement::kLoopLoudness, 0.2);
}

TEST_F(SoundsTest, ASlideEndsInTuneAndLeavesTheNextNoteAlone) {
    // The A lasts from 0 to 1 s and the c from 1 to 2 s. The windows start late enough to miss the
    // slide from E; a bend left over would push the c off 523 Hz.
    write("slide.abc", score("", "V:sine\n{E}A2 c2 |"));
    ASSERT_THAT(bake().problems, IsEmpty());

    const Stereo sound = heard("slide.mp3");
    EXPECT_NEAR(hertzOf(between(sound, 0.4, 0.9)), 440, 4);
    EXPECT_NEAR(hertzOf(between(sound, 1.3, 1.8)), 523, 4);
}

TEST_F(SoundsTest, LayersAreBalancedAsWrittenHoweverLoudTheyWereMade) {
    // The 25 dB taken from the first layer must not count, so only the -6 remains between the two.
    // Speed 1.2 turns 500 Hz into 600 and shortens the beep to about 0.42 s, which still covers
    // the window up to 1.3 s.
    write("pair.json", R"({"layers": [{"piece": "beep", "effects": "gain -25"},
                                      {"piece": "beep", "speed": 1.2, "at": 1, "level": -6}]})");
    ASSERT_THAT(bake().problems, IsEmpty());

    const Stereo sound = heard("pair.mp3");
    EXPECT_NEAR(toDecibels(peakOf(between(sound, 1, 1.3)) / peakOf(between(sound, 0, 0.5))), -6, 0.5);
    EXPECT_NEAR(hertzOf(between(sound, 1.05, 1.3)), 600, 8);
}

TEST_F(SoundsTest, TheSameSourcesGiveTheSameBytesAndALibraryChangeIsHeard) {
    write("mixed.json", R"({"room": "hall", "layers": [{"synth": "0.3 pinknoise", "shape": "swell"},
                                                       {"instrument": "harp", "notes": "CEG"}]})");
    ASSERT_THAT(bake().problems, IsEmpty());
    const std::string first = baked("mixed.mp3");

    // Without the cache the sound has to be made again, noise and reverb included, and cannot just
    // be copied back.
    std::filesystem::remove_all(bakery_.options.cache);
    std::filesystem::remove_all(bakery_.options.output);
    ASSERT_THAT(bake().made, Contains("music/mixed.mp3"));
    EXPECT_TRUE(baked("mixed.mp3") == first);

    write("library/rooms.json", R"({"hall": "reverb -w 30"})");
    ASSERT_THAT(bake().problems, IsEmpty());
    EXPECT_FALSE(baked("mixed.mp3") == first);
}

TEST(Program, AMissingOneNamesItsPackage) {
    const engine::TemporaryFolder folder;
    // The message must match in full, since it tells the user what to install.
    const Program program{"no-such-program", "some-package"};
    EXPECT_THAT([&] { program.run({}, folder.path()); },
                ThrowsMessage<engine::Error>(
                    StrEq("no-such-program is not installed; it comes with the package some-package")));
}

} // namespace
} // namespace bake::audio
