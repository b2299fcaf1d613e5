// Standard MIDI files: read as abc2midi writes them, and written for the synthesizer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake::audio {

constexpr int kMidiChannels = 16;

/// One note of a voice. Times are seconds.
struct Note {
    double start = 0;
    double end = 0;
    int key = 0;
    int velocity = 0;
    /// Written as a thirty-second note or shorter, as grace notes are.
    bool ornament = false;

    double length() const { return end - start; }
};

/// What one player plays, in order of starting.
struct Voice {
    std::vector<Note> notes;
    /// To its last bar line, rests included.
    double seconds = 0;
};

/// The voices of a score, in the order in which it names them. Throws `engine::Error`.
std::vector<Voice> readMidi(std::string_view file);

/// A channel message and when it is sent.
struct MidiEvent {
    enum class Kind : std::uint8_t { NoteOff = 0x80, NoteOn = 0x90, Control = 0xb0, Bend = 0xe0 };

    double seconds;
    Kind kind;
    int channel;
    int first;
    int second;
};

/// Events at the same moment keep their order.
std::string writeMidi(std::vector<MidiEvent> events);

} // namespace bake::audio
