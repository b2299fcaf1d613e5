/*
 * Filters each channel to weigh it as the ear does, gathers its power into slices of 245 frames,
 * and answers questions of loudness from those slices alone. The samples are not kept. Blocks of
 * different lengths are put together from whole slices.
 */
#include "bake/audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>

namespace bake::audio {
namespace {

constexpr std::size_t kSliceFrames = kSampleRate / 180;
constexpr std::size_t kStepsInBlock = 4;
constexpr double kRelativeGate = 10;

/// A second-order filter.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        // Keeps a filter that is ringing out from reaching denormal numbers, which are very slow.
        constexpr double kBias = 1e-20;
        const double out = b0 * in + z1 + kBias;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The two stages of the K weighting at 44.1 kHz.
static_assert(kSampleRate == 44100);
// Leaves the lowest frequencies as they are and raises the highest about 1.585 times, or 4 dB.
constexpr Biquad kHeadShelf{1.53084123005, -2.65097999515, 1.16907907992, -1.66365511326, 0.71259542807};
constexpr Biquad kLowCut{1, -2, 1, -1.98916967363, 0.98919903579};

double toLufs(double power) {
    constexpr double kOffset = -0.691;
    return kOffset + toDecibels(std::sqrt(power));
}

std::size_t toSlices(double seconds) {
    return toFrames(seconds) / kSliceFrames;
}

double loudnessAbove(const std::vector<double>& blocks, double gate) {
    double sum = 0;
    int count = 0;
    for (double power : blocks) {
        if (toLufs(power) > gate) {
            sum += power;
            ++count;
        }
    }
    return count > 0 ? toLufs(sum / count) : LoudnessMeter::kSilence;
}

} // namespace

LoudnessMeter::LoudnessMeter(const Samples& mono) {
    addChannel(mono);
}

LoudnessMeter::LoudnessMeter(const Stereo& sound) {
    addChannel(sound.left);
    addChannel(sound.right);
}

double LoudnessMeter::gated(double blockSeconds) const {
    const std::size_t slices = toSlices(blockSeconds);
    // The first block is taken even of a sound shorter than it, and `meanPower` still divides by
    // the full block: 0.05 s in a block of 0.1 s reads 3 dB lower.
    std::vector<double> blocks{meanPower(0, slices)};
    for (std::size_t first = slices / kStepsInBlock; first + slices <= power_.size(); first += slices / kStepsInBlock)
        blocks.push_back(meanPower(first, slices));
    // Blocks above silence set an average; then those no more than 10 dB under it count. A silent
    // sound gets -70 from both passes.
    return loudnessAbove(blocks, std::max(kSilence, loudnessAbove(blocks, kSilence) - kRelativeGate));
}

double LoudnessMeter::opening(double seconds) const {
    return toLufs(meanPower(0, toSlices(seconds)));
}

double LoudnessMeter::closing(double seconds) const {
    const std::size_t slices = toSlices(seconds);
    // The minimum keeps the first slice from wrapping below zero when the sound is shorter than
    // the time asked for.
    return toLufs(meanPower(power_.size() - std::min(slices, power_.size()), slices));
}

void LoudnessMeter::addChannel(const Samples& samples) {
    // A second channel finds the size unchanged and adds to the first one's power, so both must be
    // equally long.
    power_.resize((samples.size() + kSliceFrames - 1) / kSliceFrames);
    Biquad shelf = kHeadShelf;
    Biquad lowCut = kLowCut;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double weighted = lowCut(shelf(samples[i]));
        power_[i / kSliceFrames] += weighted * weighted / kSliceFrames;
    }
}

double LoudnessMeter::meanPower(std::size_t firstSlice, std::size_t slices) const {
    double sum = 0;
    for (std::size_t i = firstSlice; i < std::min(firstSlice + slices, power_.size()); ++i)
        sum += power_[i];
    return sum / double(slices);
}

} // namespace bake::audio
