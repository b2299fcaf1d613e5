#pragma once

#include "bake/audio/Sound.h"

namespace bake::audio {

/// Tells how loud a sound is to the ear, in LUFS, by the weighting and gating of ITU-R BS.1770.
class LoudnessMeter {
public:
    /// The standard's block, for music.
    static constexpr double kLongBlock = 0.4;
    /// For effects, many of which are over long before a standard block is, and would be made far too loud by it.
    static constexpr double kShortBlock = 0.1;
    /// What has no block above this is silent, and is measured as exactly this.
    static constexpr double kSilence = -70;

    explicit LoudnessMeter(const Samples& mono);
    explicit LoudnessMeter(const Stereo& sound);

    /// Of the whole sound, leaving out its pauses.
    double gated(double blockSeconds) const;
    /// Of the first or last seconds, pauses and all.
    double opening(double seconds) const;
    double closing(double seconds) const;

private:
    void addChannel(const Samples& samples);
    double meanPower(std::size_t firstSlice, std::size_t slices) const;

    /// The weighted power of all channels in each short slice of time.
    std::vector<double> power_;
};

} // namespace bake::audio
