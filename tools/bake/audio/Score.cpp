/*
 * Turns a score in ABC notation into a mixed take. The constructor goes through the text once for
 * voices and directives, and keeps the whole text for `render`. That has it transcribed to MIDI,
 * pairs the MIDI voices with the names by position, records each with its instrument and mixes
 * them.
 */
#include "bake/audio/Score.h"

#include "bake/audio/LoudnessMeter.h"
#include "bake/audio/Performance.h"
#include "bake/audio/SoundLibrary.h"
#include "bake/schema/Schema.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake::audio {
namespace {

/// Seconds; rounding in tuplets may leave voices this far apart.
constexpr double kLengthTolerance = 0.02;

// "dizi2" gives "dizi"; a name without a digit comes back whole, as the search then returns npos.
std::string instrumentOf(const std::string& voice) {
    return voice.substr(0, voice.find_first_of("0123456789"));
}

} // namespace

Score::Score(std::string abc) : abc_(std::move(abc)) {
    std::istringstream lines(abc_);
    for (std::string line; std::getline(lines, line);)
        readLine(line);
    // Checked only after the last line, since a %%mix may stand above the V: line of its voice.
    for (const auto& [voice, level] : levels_) {
        if (std::ranges::find(voices_, voice) == voices_.end())
            throw engine::Error("%%mix names \"{}\", which is not one of the voices", voice);
    }
}

void Score::readLine(const std::string& line) {
    if (!line.starts_with("V:") && !line.starts_with("%%"))
        return;
    std::istringstream words(line.substr(2));
    std::string first;
    words >> first;

    if (line.starts_with("V:")) {
        // A voice may have several V: lines, but only the first adds it. The order of first
        // appearance matters, because `render` matches names to MIDI voices by index.
        if (std::ranges::find(voices_, first) == voices_.end())
            voices_.push_back(first);
    } else if (first == "loop") {
        loops_ = true;
    } else if (first == "room") {
        words >> room_;
    } else if (first == "mix") {
        std::string voice;
        words >> voice;
        words >> levels_[voice];
    } else if (first != "MIDI") {
        throw engine::Error("unknown directive \"{}\"", line);
    }
    // Reading a missing or malformed word sets the fail state, so "%%mix dizi" without a level
    // ends here. Merely reaching the end of the line does not: "%%loop" passes.
    if (!words)
        throw engine::Error("\"{}\" is incomplete", line);
}

Take Score::render(const SoundLibrary& library, const SoundStudio& studio) const {
    const std::vector<Voice> voices = readMidi(studio.transcribe(abc_));
    if (voices.size() != voices_.size())
        throw engine::Error("every voice needs a line such as V:dizi before its notes");

    const double seconds = voices.front().seconds;
    Mixer mixer(LoudnessMeter::kLongBlock);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const std::string& name = voices_[i];
        schema::within("voice " + name, [&] {
            // The first voice sets the length, and with it the loop point, so the others must
            // agree with it.
            if (std::abs(voices[i].seconds - seconds) > kLengthTolerance)
                throw engine::Error("it lasts {:.2f} s, but {} lasts {:.2f} s", voices[i].seconds, voices_[0], seconds);
            const Instrument& instrument = library.instrument(instrumentOf(name));
            Placing placing = instrument.placing;
            // A second player sits across the stage from the first.
            if (name != instrument.name)
                placing.pan = -placing.pan;
            // A %%mix level replaces the instrument's own; it is not added to it.
            if (levels_.contains(name))
                placing.level = levels_.at(name);
            mixer.add(record(voices[i].notes, instrument, studio), placing);
        });
    }
    return {std::move(mixer).finish(room_.empty() ? "" : library.room(room_), studio), loops_ ? toFrames(seconds) : 0};
}

} // namespace bake::audio
