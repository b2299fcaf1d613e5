#pragma once

#include "bake/audio/Sound.h"

#include <string_view>

namespace bake::audio {

class SoundStudio;

/// Where something sits in a mix.
struct Placing {
    /// Its loudness while it sounds, in decibels from the leading voice or layer.
    double level = 0;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// How much of it the room hears.
    double send = 1;
};

/// Adds voices or layers together. Each is measured first, so a balance is written as it will be heard, however
/// loud the instrument's samples or the synthesized wave happen to be.
class Mixer {
public:
    /// `blockSeconds` is the `LoudnessMeter`'s block.
    explicit Mixer(double blockSeconds) : blockSeconds_(blockSeconds) {}

    /// Once at each of `starts`, which are seconds. Throws `engine::Error` if the samples are silent.
    void add(const Samples& samples, const Placing& placing, const std::vector<double>& starts = {0});
    /// Everything, in the room that the sox effects make; they may be empty.
    Stereo finish(std::string_view room, const SoundStudio& studio) &&;

private:
    double blockSeconds_;
    Stereo dry_;
    Stereo sent_;
};

} // namespace bake::audio
