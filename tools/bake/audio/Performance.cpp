/*
 * Turns written notes into MIDI events that imitate a player, and has them sounded. Notes are
 * first grouped into gestures; each gesture is one attack on the next channel in turn, and its
 * pitch and strength follow as bends and expression whenever they change. Small random shifts of
 * time and velocity come from one stream for the whole part. `record` runs the chain from notes to
 * coloured samples.
 */
#include "bake/audio/Performance.h"

#include "engine/system/Error.h"
#include "engine/system/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace bake::audio {
namespace {

using std::numbers::pi;
using Kind = MidiEvent::Kind;

enum Controller { DataEntry = 6, Expression = 11, ParameterLow = 100, ParameterHigh = 101 };
constexpr int kLargestValue = 127;
constexpr int kBendCentre = 8192;
constexpr int kBendSemitones = 24;

/// A sample that is bent further than this no longer sounds like its instrument.
constexpr int kLongestSlide = 5;
constexpr double kSlideSeconds = 0.06;
constexpr double kLongestLegatoNote = 0.37;
constexpr double kLongNote = 0.5;
constexpr double kControlInterval = 0.01;
constexpr double kVibratoRate = 5.6;
constexpr double kVibratoDelay = 0.22;
constexpr double kVibratoGrowth = 0.35;
constexpr double kRollInterval = 0.075;
constexpr double kRollStrength = 0.78;
constexpr float kTimingSpread = 0.006f;
constexpr int kVelocitySpread = 4;

/// Notes that share one attack: each after the first is reached by a slide.
using Gesture = std::vector<Note>;

bool together(double time, double other) {
    return std::abs(time - other) < 0.002;
}

bool slidesInto(const Gesture& gesture, const Note& next, Instrument::Slides slides) {
    const Note& last = gesture.back();
    // The distance is taken from the struck key, since that is the sample being bent: from 60,
    // notes at 63 and 65 can follow but 66 cannot.
    if (slides == Instrument::Slides::Never || !together(last.end, next.start) || next.key == last.key ||
        std::abs(next.key - gesture.front().key) > kLongestSlide)
        return false;
    // With `Graces`, a run of grace notes is attacked note by note and only the last slides on
    // into the main note.
    return (last.ornament && !next.ornament) ||
           (slides == Instrument::Slides::Legato && last.length() < kLongestLegatoNote);
}

std::vector<Gesture> toGestures(const std::vector<Note>& notes, const Instrument& instrument) {
    std::vector<Gesture> gestures;
    for (const Note& note : notes) {
        if (instrument.roll > 0 && note.length() > instrument.roll) {
            const int plucks = int(std::ceil(note.length() / kRollInterval));
            // Divided evenly so that the last pluck ends with the note: 0.2 s gives 3 plucks of
            // 0.067 s. Those after the first are weaker, a velocity of 90 becoming 70.
            const double interval = note.length() / plucks;
            for (int i = 0; i < plucks; ++i) {
                const double start = note.start + i * interval;
                const int velocity = i == 0 ? note.velocity : int(note.velocity * kRollStrength);
                gestures.push_back({{.start = start, .end = start + interval, .key = note.key, .velocity = velocity}});
            }
        } else if (!gestures.empty() && slidesInto(gestures.back(), note, instrument.slides)) {
            gestures.back().push_back(note);
        } else {
            gestures.push_back({note});
        }
    }
    // The plucks of one note of a chord can run past the start of the next note, so order is
    // restored before channels are handed out.
    std::ranges::stable_sort(gestures, {}, [](const Gesture& gesture) { return gesture.front().start; });
    return gestures;
}

/// Rises smoothly from 0 to 1 as `x` does.
double ease(double x) {
    return (1 - std::cos(pi * std::clamp(x, 0.0, 1.0))) / 2;
}

/// Semitones from the key that was struck.
double pitchAt(double time, const Gesture& gesture, const Instrument& instrument) {
    double pitch = instrument.detune;
    // Adding 0.5 centres each slide on the start of its note: from key 60 to 62, the pitch is 1
    // semitone up at that start and settles 0.03 s later.
    for (std::size_t i = 1; i < gesture.size(); ++i)
        pitch += (gesture[i].key - gesture[i - 1].key) * ease((time - gesture[i].start) / kSlideSeconds + 0.5);
    if (const Note& last = gesture.back(); last.length() > kLongNote) {
        // Negative until the delay has passed, which `ease` turns into 0, so vibrato grows from
        // nothing.
        const double held = time - last.start - kVibratoDelay;
        pitch += instrument.vibrato * ease(held / kVibratoGrowth) * std::sin(2 * pi * kVibratoRate * held);
    }
    return pitch;
}

double strengthAt(double time, const Gesture& gesture, const Instrument& instrument) {
    const double length = gesture.back().end - gesture.front().start;
    if (length <= kLongNote)
        return 1 - instrument.swell / 3;
    // From a little below full strength up to it, and away again to the end.
    const double progress = std::clamp((time - gesture.front().start) / length, 0.0, 1.0);
    // With a swell of 0.3, a long gesture starts at about 0.88, is strongest three eighths of the
    // way in and ends at 0.7; a short one stays at 0.9.
    return 1 - instrument.swell * (1 - std::sin(pi * std::lerp(0.2, 1.0, progress)));
}

/// Plays a gesture `shift` seconds from where it is written.
void play(const Gesture& gesture, const Instrument& instrument, int channel, double shift, int velocity,
          std::vector<MidiEvent>& events) {
    const double start = gesture.front().start;
    const double end = gesture.back().end;
    // No bend or strength is -1, so the first call of `shapeAt` sends both.
    int lastBend = -1;
    int lastStrength = -1;
    const auto shapeAt = [&](double time) {
        // Five semitones up are 5 / 24 of 8191 above the centre, so 9898, sent as its low seven
        // bits, 42, and its high ones, 77.
        const int bend = kBendCentre + int(pitchAt(time, gesture, instrument) / kBendSemitones * (kBendCentre - 1));
        if (std::exchange(lastBend, bend) != bend)
            events.push_back({time + shift, Kind::Bend, channel, bend & kLargestValue, bend >> 7});
        const int strength = int(strengthAt(time, gesture, instrument) * kLargestValue);
        if (std::exchange(lastStrength, strength) != strength)
            events.push_back({time + shift, Kind::Control, channel, Expression, strength});
    };

    const int key = instrument.key.value_or(gesture.front().key);
    // Sent before the attack, as the channel may still hold the bend and expression of an earlier
    // gesture.
    shapeAt(start);
    events.push_back({start + shift, Kind::NoteOn, channel, key, velocity});
    for (double time = start + kControlInterval; time < end; time += kControlInterval)
        shapeAt(time);
    events.push_back({end + shift + instrument.ring, Kind::NoteOff, channel, key, 0});
}

} // namespace

std::vector<MidiEvent> perform(const std::vector<Note>& notes, const Instrument& instrument) {
    for (const Note& note : notes) {
        if (note.key < instrument.lowest || note.key > instrument.highest)
            throw engine::Error("the note at {:.1f} s is too {} for the {}", note.start,
                                note.key < instrument.lowest ? "low" : "high", instrument.name);
    }

    std::vector<MidiEvent> events;
    // These go first in the list: events at the same moment keep their order, so the bend range is
    // set before a note at 0. The two parameter controls choose what the data entry then sets.
    for (int channel = 0; channel < kMidiChannels; ++channel) {
        // Registered parameter 0 is how far the wheel bends.
        events.push_back({0, Kind::Control, channel, ParameterHigh, 0});
        events.push_back({0, Kind::Control, channel, ParameterLow, 0});
        events.push_back({0, Kind::Control, channel, DataEntry, kBendSemitones});
    }

    // Seeded by the name, so that two instruments in unison are not uneven in the same way.
    engine::RandomStream hand(std::accumulate(instrument.name.begin(), instrument.name.end(), std::uint64_t{0}));
    int channel = 0;
    for (const Gesture& gesture : toGestures(notes, instrument)) {
        const Note& first = gesture.front();
        const double unevenness = first.start > 0 ? hand.uniform(-kTimingSpread, kTimingSpread) : 0;
        // The lower bound keeps the attack from falling before 0: a note at 0.02 s with a lead of
        // 0.05 s is moved by only -0.02 s.
        const double shift = std::max(unevenness - instrument.lead, -first.start);
        const int velocity = first.velocity + hand.between(-kVelocitySpread, kVelocitySpread);
        // A note-on of velocity 0 would count as a note-off, hence the least is 1.
        play(gesture, instrument, channel, shift, std::clamp(velocity, 1, kLargestValue), events);
        // A bend moves everything on its channel, so notes that may still be ringing are left on the others.
        channel = (channel + 1) % kMidiChannels;
    }
    return events;
}

Samples record(const std::vector<Note>& notes, const Instrument& instrument, const SoundStudio& studio) {
    return studio.process(studio.play(writeMidi(perform(notes, instrument)), instrument.preset), instrument.effects);
}

} // namespace bake::audio
