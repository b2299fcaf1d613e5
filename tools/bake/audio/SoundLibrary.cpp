/*
 * Loads the instruments, rooms and pieces that sounds share, and looks them up by name. The
 * constructor reads three JSON files, adds the contents of each to one key, and converts their
 * entries; instruments are checked against a schema on the way. After that nothing changes, and
 * the lookups are const. A name that is not found throws, with the kind of thing that was sought
 * in the message.
 */
#include "bake/audio/SoundLibrary.h"

#include "bake/core/Problems.h"
#include "bake/schema/Schema.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace bake::audio {
namespace {

using engine::Json;

// Returns a reference into the map, so it is good only as long as the map is. `SoundLibrary` hands
// such references on to its callers, who must not outlive the library with them.
template <class Value>
const Value& named(const std::map<std::string, Value>& all, const std::string& name, std::string_view kind) {
    const auto found = all.find(name);
    if (found == all.end())
        throw engine::Error("there is no {} \"{}\"", kind, name);
    return found->second;
}

/// "C4" is middle C, key 60.
int toKey(const std::string& note) {
    // A letter's position is its distance from C in semitones, and the spaces stand for the black
    // keys. "A4" is 9 + 12 * (4 + 1) = 69. Sharps and flats cannot be written.
    constexpr std::string_view kOctave = "C D EF G A B";
    // `std::isdigit` is undefined for negative values, which a plain char can have, hence the
    // cast.
    if (note.size() != 2 || note[0] < 'A' || note[0] > 'G' || !std::isdigit(std::uint8_t(note[1])))
        throw engine::Error("\"{}\" is not a note such as \"C4\"", note);
    return int(kOctave.find(note[0])) + int(kOctave.size()) * (note[1] - '0' + 1);
}

Instrument readInstrument(const std::string& name, const Json& json) {
    const schema::Check midiValue = schema::between(0, 127);
    const schema::Check seconds = schema::between(0, 10);
    // Says which keys an instrument may have and what values they take. A new key has to be added
    // here as well as read below.
    schema::checkObject(json,
                        {{"bank", schema::integer},
                         {"program", midiValue},
                         {"key", midiValue},
                         {"range", schema::pairOf(schema::text)},
                         {"detune", schema::between(-23, 23)},
                         {"slides", schema::text},
                         {"lead", seconds},
                         {"ring", seconds},
                         {"roll", seconds},
                         {"vibrato", schema::between(0, 1)},
                         {"swell", schema::between(0, 1)},
                         {"effects", schema::text},
                         {"level", schema::number},
                         {"pan", schema::between(-1, 1)},
                         {"send", schema::between(0)}},
                        {"program", json.contains("key") ? "key" : "range"});
    using enum Instrument::Slides;
    const std::map<std::string, Instrument::Slides> slides{{"never", Never}, {"graces", Graces}, {"legato", Legato}};

    Instrument instrument;
    instrument.name = name;
    instrument.preset = {json.value("bank", 0), json.at("program")};
    // An instrument with a fixed key needs no range. If both are given the key wins, the range is
    // not read, and `lowest` and `highest` keep their defaults.
    if (json.contains("key")) {
        instrument.key = json.at("key");
    } else {
        instrument.lowest = toKey(json.at("range").at(0));
        instrument.highest = toKey(json.at("range").at(1));
    }
    instrument.detune = json.value("detune", 0.0);
    // The map turns the word into the enum value, and a word that is not in it throws like any
    // other unknown name.
    instrument.slides = named(slides, json.value("slides", "never"), "way of sliding");
    instrument.lead = json.value("lead", 0.0);
    instrument.ring = json.value("ring", 0.0);
    instrument.roll = json.value("roll", 0.0);
    instrument.vibrato = json.value("vibrato", 0.0);
    instrument.swell = json.value("swell", 0.0);
    instrument.effects = json.value("effects", "");
    instrument.placing = {json.value("level", 0.0), json.value("pan", 0.0), json.value("send", 1.0)};
    return instrument;
}

} // namespace

SoundLibrary::SoundLibrary(const Sources& sources) {
    // Shared by the three files. The key takes the parsed JSON written out again, so changing only
    // the white space in a file leaves it the same, while a change to any entry alters it.
    const auto readEach = [&](std::string_view file, auto read) {
        const std::string source = fmt::format("{}{}", kFolder, file);
        const Json all = sources.readJson(source);
        key_.add(all.dump());
        for (const auto& entry : all.items())
            blaming(source, [&] { schema::within(entry.key(), [&] { read(entry.key(), entry.value()); }); });
    };
    readEach("instruments.json",
             [this](const std::string& name, const Json& json) { instruments_[name] = readInstrument(name, json); });
    // An entry must be a plain string, as the conversion from JSON throws for anything else.
    readEach("rooms.json", [this](const std::string& name, const Json& json) { rooms_[name] = json; });
    readEach("pieces.json", [this](const std::string& name, const Json& json) { pieces_[name] = json.dump(); });
}

const Instrument& SoundLibrary::instrument(const std::string& name) const {
    return named(instruments_, name, "instrument");
}

const std::string& SoundLibrary::room(const std::string& name) const {
    return named(rooms_, name, "room");
}

Json SoundLibrary::piece(const std::string& name) const {
    // Parsed anew at each call, so the caller owns the result and may change it.
    return Json::parse(named(pieces_, name, "piece"));
}

} // namespace bake::audio
