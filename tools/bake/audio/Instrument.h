#pragma once

#include "bake/audio/Mixer.h"
#include "bake/audio/SoundStudio.h"

#include <optional>
#include <string>

namespace bake::audio {

/// A member of the band: its sound, how it is played and where it sits.
struct Instrument {
    /// Which notes it reaches by sliding from the note before, without a new attack.
    enum class Slides {
        Never,
        /// Those that follow a grace note.
        Graces,
        /// Those too that follow any short note.
        Legato,
    };

    std::string name;
    Preset preset;
    /// Played whatever note is written; for one drum of a kit.
    std::optional<int> key;
    int lowest = 0;
    int highest = 127;
    /// Semitones.
    double detune = 0;

    Slides slides = Slides::Never;
    /// Seconds by which a note starts early, so that a slow attack lands on the beat.
    double lead = 0;
    /// Seconds for which a note is left to ring after its written end.
    double ring = 0;
    /// A note longer than this many seconds is plucked over and over; 0 for never.
    double roll = 0;
    /// Semitones each way, on long notes.
    double vibrato = 0;
    /// The share by which a long note is softer at its ends than in its middle.
    double swell = 0;

    /// The sox effects that colour it.
    std::string effects;
    Placing placing;
};

} // namespace bake::audio
