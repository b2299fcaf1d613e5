/*
 * Measures a finished sound and decides whether it is accepted. `of` gathers the figures and
 * examines the seam only if the sound loops; `check` then throws at the first figure out of
 * bounds. Whether there is a seam also picks the loudness wanted and ends the check early for what
 * plays once. The seam is examined by joining the loop's end to its start.
 */
#include "bake/audio/Measurement.h"

#include "bake/audio/LoudnessMeter.h"
#include "engine/system/Error.h"

#include <algorithm>
#include <cmath>

namespace bake::audio {
namespace {

constexpr double kLoudnessTolerance = 1;
/// Leaves room for peaks between samples, and for resampling in the player.
constexpr double kHighestPeak = -1;
constexpr double kShortestLoop = 40;
constexpr double kLargestJump = 4;
constexpr double kDeepestGap = 20;
constexpr double kSharpestClick = 2;

// Seconds each side of the seam.
constexpr double kJumpReach = 2;
constexpr double kGapReach = 0.1;
constexpr double kClickReach = 0.05;
constexpr double kShortestGap = 0.01;

/// A loop's last seconds followed by its first, as a player would play them.
Samples acrossSeam(const Samples& loop, double reach) {
    // A loop shorter than the reach gives all of itself to both sides, so the seam is still in the
    // middle.
    const auto frames = std::ptrdiff_t(std::min(toFrames(reach), loop.size()));
    Samples joined(loop.end() - frames, loop.end());
    joined.insert(joined.end(), loop.begin(), loop.begin() + frames);
    return joined;
}

double levelOf(std::span<const float> samples) {
    double sum = 0;
    for (double sample : samples)
        sum += sample * sample;
    return toDecibels(std::sqrt(sum / double(std::max<std::size_t>(samples.size(), 1))));
}

double gapOf(const Samples& loop) {
    const Samples seam = acrossSeam(loop, kGapReach);
    const std::size_t window = toFrames(kShortestGap);
    // The level of the whole stretch stands if the loop is too short for one window of 441 frames.
    double quietest = levelOf(seam);
    for (std::size_t first = 0; first + window <= seam.size(); first += window / 4)
        quietest = std::min(quietest, levelOf(std::span(seam).subspan(first, window)));
    // Measured against two seconds each side: music at -20 dB with a quietest window of -45 dB has
    // a gap of 25 dB, which `check` refuses.
    return levelOf(acrossSeam(loop, kJumpReach)) - quietest;
}

double clickOf(const Samples& loop) {
    const Samples seam = acrossSeam(loop, kClickReach);
    const std::size_t middle = seam.size() / 2;
    double atSeam = 0;
    // The last place of a 16-bit sample: a corner that small is only rounding.
    double nearby = 1.0 / 32768;
    for (std::size_t i = 1; i + 1 < seam.size(); ++i) {
        // Only the triples around these two samples, the loop's last and first, reach across the
        // seam.
        double& sharpest = i == middle - 1 || i == middle ? atSeam : nearby;
        // The second difference tells how sharply the wave turns: 0.1, 0.2, 0.3 gives 0, being
        // straight, while 0.1, 0.2, 0.6 gives 0.3.
        sharpest = std::max(sharpest, double(std::abs(seam[i - 1] - 2 * seam[i] + seam[i + 1])));
    }
    return atSeam / nearby;
}

} // namespace

Measurement Measurement::of(const Stereo& sound, bool loops) {
    const LoudnessMeter meter(sound);
    Measurement figures;
    figures.seconds = toSeconds(sound.size());
    figures.loudness = meter.gated(loops ? LoudnessMeter::kLongBlock : LoudnessMeter::kShortBlock);
    figures.peak = toDecibels(sound.peak());
    if (loops) {
        figures.seam = Seam{.jump = meter.opening(kJumpReach) - meter.closing(kJumpReach),
                            .gap = std::max(gapOf(sound.left), gapOf(sound.right)),
                            .click = std::max(clickOf(sound.left), clickOf(sound.right))};
    }
    return figures;
}

void Measurement::check() const {
    // Comes first, since silence would otherwise be reported as wrong loudness.
    if (loudness <= LoudnessMeter::kSilence)
        throw engine::Error("it is silent");
    if (peak > kHighestPeak)
        throw engine::Error("it clips at the game's loudness (peak {:.1f} dB): soften its sharpest attack", peak);
    // Passes a loop between -25 and -23 LUFS and an effect between -22 and -20.
    if (std::abs(loudness - wantedLoudness()) > kLoudnessTolerance)
        throw engine::Error("its loudness is {:.1f} LUFS instead of {}", loudness, wantedLoudness());
    if (!seam)
        return;
    if (seconds < kShortestLoop)
        throw engine::Error("the loop is too short: {:.1f} s, where {} s is the least", seconds, kShortestLoop);
    if (seam->gap > kDeepestGap)
        throw engine::Error("there is a gap at the seam, {:.0f} dB deep: let a note sound to the last bar line",
                            seam->gap);
    if (std::abs(seam->jump) > kLargestJump)
        throw engine::Error("the level jumps by {:+.1f} dB at the seam", seam->jump);
    if (seam->click > kSharpestClick)
        throw engine::Error("there is a click at the seam");
}

} // namespace bake::audio
