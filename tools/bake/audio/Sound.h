// Sound in memory, and the arithmetic of levels.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace bake::audio {

constexpr int kSampleRate = 44100;

/// One channel; full scale is 1.
using Samples = std::vector<float>;

/// Two channels of one length.
struct Stereo {
    Samples left;
    Samples right;

    std::size_t size() const { return left.size(); }
    void resize(std::size_t frames);
    void amplify(double gain);
    float peak() const;
};

/// A finished mix that has not yet been levelled or encoded.
struct Take {
    Stereo sound;
    /// For a loop, where it starts again; whatever sounds after that is its tail. 0 for what plays once.
    std::size_t loopFrames = 0;
};

std::size_t toFrames(double seconds);
double toSeconds(std::size_t frames);
/// Of an amplitude. Silence gives a very low number, not minus infinity.
double toDecibels(double gain);
double toGain(double decibels);

float peakOf(std::span<const float> samples);
void amplify(Samples& samples, double gain);
/// Adds `samples` times `gain` to `target` from frame `at` on, making it longer if need be.
void addTo(Samples& target, std::span<const float> samples, std::size_t at = 0, double gain = 1);

} // namespace bake::audio
