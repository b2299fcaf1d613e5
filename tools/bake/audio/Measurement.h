#pragma once

#include "bake/audio/Sound.h"

#include <optional>

namespace bake::audio {

/// How a loop's end meets its start.
struct Seam {
    /// Decibels by which the opening is louder than the close.
    double jump = 0;
    /// Decibels by which the quietest instant at the seam lies under the music around it.
    double gap = 0;
    /// The corner in the wave at the seam, as a multiple of the sharpest one near it.
    double click = 0;
};

/// The figures by which a sound is judged.
struct Measurement {
    /// Loops are the music behind everything else, so they are kept somewhat under what plays once.
    static constexpr double kLoopLoudness = -24;
    static constexpr double kEffectLoudness = -21;

    double seconds = 0;
    /// LUFS.
    double loudness = 0;
    /// Decibels from full scale.
    double peak = 0;
    /// Only of a loop.
    std::optional<Seam> seam;

    static Measurement of(const Stereo& sound, bool loops);

    double wantedLoudness() const { return seam ? kLoopLoudness : kEffectLoudness; }
    /// Throws `engine::Error` with the reason if the sound is not fit for the game.
    void check() const;
};

} // namespace bake::audio
