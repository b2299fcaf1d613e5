/*
 * Reads voices out of a MIDI file, and writes events into a new one. Reading goes chunk by chunk:
 * the header gives the number of ticks in a beat, then every track becomes a voice. One `Timing`
 * is handed from track to track, so tempo changes found in the first apply to the notes of those
 * after it. Writing sends no tempo, since its ticks are chosen to fit the default one.
 */
#include "bake/audio/Midi.h"

#include "engine/system/Error.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace bake::audio {
namespace {

constexpr unsigned kMeta = 0xff;
constexpr unsigned kTempo = 0x51;
constexpr unsigned kEndOfTrack = 0x2f;
constexpr unsigned kProgramChange = 0xc0;
constexpr unsigned kChannelPressure = 0xd0;
/// Set in each byte of a variable-length number but the last.
constexpr unsigned kMore = 0x80;
constexpr unsigned kDefaultMicrosecondsPerBeat = 500'000;

/// abc2midi starts every note one tick late, and ends every track this many ticks after its last bar line.
constexpr unsigned kTrackOverhang = 26;

/// Reads the numbers of a MIDI file one after another.
class Bytes {
public:
    // A view of the caller's bytes, not a copy, so they must outlive it.
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    bool empty() const { return rest_.empty(); }

    std::string_view take(std::size_t count) {
        if (count > rest_.size())
            throw engine::Error("abc2midi wrote a damaged MIDI file");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    unsigned number(std::size_t width) {
        unsigned value = 0;
        // High byte first. The cast keeps a byte above 127 from being widened as a negative
        // number.
        for (char byte : take(width))
            value = value << 8 | std::uint8_t(byte);
        return value;
    }

    // Seven bits to a byte, the highest first: 0x81 0x48 gives 1 * 128 + 72 = 200.
    unsigned variableNumber() {
        unsigned value = 0;
        for (unsigned byte = kMore; byte & kMore;) {
            byte = number(1);
            value = value << 7 | (byte & ~kMore);
        }
        return value;
    }

    /// The body of the next chunk, whatever its kind.
    Bytes chunk() {
        take(4);
        return Bytes(take(number(4)));
    }

private:
    std::string_view rest_;
};

/// Turns ticks into seconds.
struct Timing {
    unsigned ticksPerBeat;
    std::map<unsigned, unsigned> microsecondsPerBeatFrom{{0, kDefaultMicrosecondsPerBeat}};

    double seconds(unsigned tick) const {
        double microseconds = 0;
        // std::views::reverse would do, but clang-tidy cannot read it with this standard library.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (auto tempo = microsecondsPerBeatFrom.rbegin(); tempo != microsecondsPerBeatFrom.rend(); ++tempo) {
            if (tempo->first < tick) {
                // Goes back from the latest tempo, charging each for the ticks it governs. With
                // 480 ticks to a beat, 500000 from tick 0 and 250000 from tick 480, tick 960 costs
                // 250000 and then 500000, or 0.75 s.
                microseconds += double(tick - tempo->first) * tempo->second / ticksPerBeat;
                tick = tempo->first;
            }
        }
        return microseconds / 1e6;
    }
};

Voice readTrack(Bytes track, Timing& timing) {
    constexpr unsigned kOrnamentsPerBeat = 8;
    struct Sounding {
        // An index, since a pointer would not survive the growth of the list of notes.
        std::size_t index;
        unsigned since;
    };
    Voice voice;
    std::map<int, Sounding> sounding;
    unsigned tick = 0;
    while (!track.empty()) {
        tick += track.variableNumber();
        const unsigned status = track.number(1);
        if (status == kMeta) {
            const unsigned type = track.number(1);
            Bytes body(track.take(track.variableNumber()));
            if (type == kTempo)
                timing.microsecondsPerBeatFrom[tick] = body.number(3);
            continue;
        }

        const unsigned kind = status & 0xf0;
        const int key = int(track.number(1));
        // These two kinds carry one data byte, where notes, controls and bends carry two; taking
        // the wrong number would put every later event out of step.
        const int velocity = kind == kProgramChange || kind == kChannelPressure ? 0 : int(track.number(1));
        if (kind == unsigned(MidiEvent::Kind::NoteOn)) {
            sounding[key] = {voice.notes.size(), tick};
            // Undoes the late start; the maximum keeps tick 0 from wrapping round.
            const double start = timing.seconds(std::max(tick, 1u) - 1);
            voice.notes.push_back({.start = start, .end = start, .key = key, .velocity = velocity});
        } else if (kind == unsigned(MidiEvent::Kind::NoteOff) && sounding.contains(key)) {
            Note& note = voice.notes[sounding[key].index];
            note.end = timing.seconds(tick);
            // With 480 ticks to a beat, up to 60 ticks make an ornament.
            note.ornament = tick - sounding[key].since <= timing.ticksPerBeat / kOrnamentsPerBeat;
            sounding.erase(key);
        }
    }
    voice.seconds = timing.seconds(std::max(tick, kTrackOverhang) - kTrackOverhang);
    return voice;
}

void appendNumber(std::string& bytes, std::size_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        bytes += char(value >> shift);
}

// Recurses to write the high groups first, flagged, and the last without a flag: 200 becomes 0x81
// 0x48.
void appendVariableNumber(std::string& bytes, unsigned value, unsigned flag = 0) {
    if (value >= kMore)
        appendVariableNumber(bytes, value >> 7, kMore);
    bytes += char(value % kMore | flag);
}

} // namespace

std::vector<Voice> readMidi(std::string_view file) {
    Bytes bytes(file);
    Bytes header = bytes.chunk();
    header.take(2);
    const unsigned tracks = header.number(2);
    Timing timing{header.number(2)};

    std::vector<Voice> voices;
    for (unsigned track = 0; track < tracks; ++track)
        voices.push_back(readTrack(bytes.chunk(), timing));
    // Of several tracks the first holds only the tempo.
    if (voices.size() > 1)
        voices.erase(voices.begin());
    return voices;
}

std::string writeMidi(std::vector<MidiEvent> events) {
    // At the default tempo this makes a tick one millisecond.
    constexpr unsigned kTicksPerBeat = kDefaultMicrosecondsPerBeat / 1000;
    // The gaps written below are unsigned, so the events have to be in order of time.
    std::ranges::stable_sort(events, {}, &MidiEvent::seconds);
    std::string track;
    unsigned lastTick = 0;
    for (const MidiEvent& event : events) {
        // Rounded from the absolute time, so that errors do not add up over a long piece.
        const auto tick = unsigned(std::lround(event.seconds * 1000));
        appendVariableNumber(track, tick - lastTick);
        // Kind and channel share the first byte: a note-on for channel 3 is 0x93.
        track += {char(unsigned(event.kind) | unsigned(event.channel)), char(event.first), char(event.second)};
        lastTick = tick;
    }
    track += {0, char(kMeta), char(kEndOfTrack), 0};

    std::string file = "MThd";
    appendNumber(file, 6, 4); // the header's length
    appendNumber(file, 0, 2); // the format
    appendNumber(file, 1, 2); // tracks
    appendNumber(file, kTicksPerBeat, 2);
    file += "MTrk";
    appendNumber(file, track.size(), 4);
    return file + track;
}

} // namespace bake::audio
