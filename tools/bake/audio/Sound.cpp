/*
 * Converts between seconds and frames and between gains and decibels, and does the sums on samples
 * that mixing and levelling need.
 */
#include "bake/audio/Sound.h"

#include <algorithm>
#include <cmath>

namespace bake::audio {

void Stereo::resize(std::size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

void Stereo::amplify(double gain) {
    audio::amplify(left, gain);
    audio::amplify(right, gain);
}

float Stereo::peak() const {
    return std::max(peakOf(left), peakOf(right));
}

std::size_t toFrames(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 22050 frames.
    return std::size_t(std::llround(seconds * kSampleRate));
}

double toSeconds(std::size_t frames) {
    return double(frames) / kSampleRate;
}

double toDecibels(double gain) {
    // The logarithm of 0 is minus infinity; with this floor silence comes out as -200 dB.
    constexpr double kFloor = 1e-10;
    return 20 * std::log10(std::max(gain, kFloor));
}

double toGain(double decibels) {
    return std::pow(10, decibels / 20);
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    // Troughs count as much as crests, and no samples at all give 0.
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples)
        sample *= float(gain);
}

void addTo(Samples& target, std::span<const float> samples, std::size_t at, double gain) {
    // Never shortens the target, and new frames start silent: 3 samples added at frame 4 to a
    // target of 5 make it 7 long.
    target.resize(std::max(target.size(), at + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        target[at + i] += samples[i] * float(gain);
}

} // namespace bake::audio
