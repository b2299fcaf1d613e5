// Written notes become played ones: slides, vibrato, swells, rolls and the unevenness of a hand.
#pragma once

#include "bake/audio/Instrument.h"
#include "bake/audio/Midi.h"

namespace bake::audio {

/// The same every time. Throws `engine::Error` for a note that the instrument cannot reach.
std::vector<MidiEvent> perform(const std::vector<Note>& notes, const Instrument& instrument);

/// The sound of that performance, through the instrument's own effects.
Samples record(const std::vector<Note>& notes, const Instrument& instrument, const SoundStudio& studio);

} // namespace bake::audio
