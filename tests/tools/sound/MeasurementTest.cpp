/*
 * Checks the loudness meter and the loop checks on synthetic tones whose right answer is known.
 * The meter is read directly; for the loop, one good tone is spoiled in a different way for each
 * fault, and check() must throw an error with the matching reason.
 */
#include "bake/audio/Measurement.h"

#include "bake/audio/LoudnessMeter.h"
#include "engine/system/Error.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace bake::audio {
namespace {

using namespace testing;

// Both channels carry the same samples, and the level is that of the wave's peak.
Stereo tone(double hertz, double decibels, double seconds) {
    Samples samples(toFrames(seconds));
    const double gain = toGain(decibels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(gain * std::cos(2 * std::numbers::pi * hertz * toSeconds(i)));
    return {samples, samples};
}

double loudnessOf(const Stereo& sound) {
    return LoudnessMeter(sound).gated(LoudnessMeter::kLongBlock);
}

TEST(LoudnessMeter, ReadsAsTheStandardSays) {
    EXPECT_NEAR(loudnessOf(tone(1000, -23, 1)), -23, 0.1);
    EXPECT_NEAR(loudnessOf(tone(100, -23, 1)), -24.8, 0.1);
    EXPECT_NEAR(loudnessOf(tone(10000, -23, 1)), -19.65, 0.1);

    // Six seconds at -23 are followed by six at -50. A plain mean over the twelve would read 3 dB
    // lower, about -26; the gate leaves the quiet half out.
    Stereo withQuietEnd = tone(1000, -50, 12);
    const Stereo loud = tone(1000, -23, 6);
    addTo(withQuietEnd.left, loud.left);
    addTo(withQuietEnd.right, loud.right);
    EXPECT_NEAR(loudnessOf(withQuietEnd), -23, 0.4);
}

TEST(Measurement, FindsEachFaultOfALoop) {
    const auto scaleEnd = [](double seconds, float gain) {
        return [=](Samples& samples) {
            for (float& sample : std::span(samples).last(toFrames(seconds)))
                sample *= gain;
        };
    };
    // Halving the last two seconds makes the step back to the start +6 dB. The whole tone ends on
    // a full cycle, so it joins its start until 22 samples are cut.
    const struct {
        const char* reason;
        std::function<void(Samples&)> spoil;
    } faults[] = {
        {"gap at the seam", scaleEnd(0.025, 0)}, // what an encoder's padding would leave
        {"level jumps by +6", scaleEnd(2, 0.5)},
        {"click at the seam", [](Samples& samples) { samples.resize(samples.size() - 22); }},
        {"too short", [](Samples& samples) { samples.resize(toFrames(39)); }},
        {"clips", [](Samples& samples) { samples[samples.size() / 2] = 0.95f; }},
        {"loudness is -26", [](Samples& samples) { amplify(samples, toGain(-2)); }},
        {"silent", [](Samples& samples) { amplify(samples, 0); }},
    };

    const Stereo sound = tone(1000, Measurement::kLoopLoudness, 41);
    EXPECT_NO_THROW(Measurement::of(sound, true).check());
    for (const auto& [reason, spoil] : faults) {
        Samples samples = sound.left;
        spoil(samples);
        const Measurement figures = Measurement::of({samples, samples}, true);
        EXPECT_THAT([&] { figures.check(); }, ThrowsMessage<engine::Error>(HasSubstr(reason)));
    }
}

} // namespace
} // namespace bake::audio
