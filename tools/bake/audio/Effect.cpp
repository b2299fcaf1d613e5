/*
 * Turns a JSON recipe into one mixed sound, layer by layer. A layer either plays written notes on
 * an instrument or synthesizes a wave and gives it an envelope; both kinds pass through the
 * layer's effects and meet in one mixer, at each of the layer's start times. A named piece
 * supplies a layer's defaults before the layer is checked. The room is applied once, after the
 * last layer is in.
 */
#include "bake/audio/Effect.h"

#include "bake/audio/LoudnessMeter.h"
#include "bake/audio/Performance.h"
#include "bake/audio/SoundLibrary.h"
#include "bake/schema/Schema.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::audio {
namespace {

using engine::Json;

/// Makes a phrase's unit, the sixteenth note, a tenth of a second.
constexpr int kDefaultTempo = 150;
constexpr double kLatestStart = 30;
/// Seconds in which every wave comes in and goes out, so that none starts or stops with a click.
constexpr double kAttack = 0.0015;
constexpr double kRelease = 0.008;

/// The gain of a wave as it goes from its start, 0, to its end, 1.
using Shape = double (*)(double progress);

// Progress is a share of the wave's length, so a shape stretches with it. Halfway through, strike
// has fallen to about 0.07, rise has reached 0.25 and hold stands at 1; swell peaks early, at
// about 0.37.
Shape shapeNamed(const std::string& name) {
    if (name == "strike")
        return [](double x) { return std::exp(-4 * x) * (1 - x); };
    if (name == "swell")
        return [](double x) { return std::pow(std::sin(std::numbers::pi * std::pow(x, 0.7)), 2); };
    if (name == "rise")
        return [](double x) { return x * x; };
    if (name == "hold")
        return [](double x) { return std::min({x / 0.06, 1.0, (1 - x) / 0.3}); };
    throw engine::Error("the shape \"{}\" is none of strike, swell, rise and hold", name);
}

void applyShape(Samples& samples, Shape shape) {
    const double length = toSeconds(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = toSeconds(i);
        // The shape is multiplied by a short ramp at either end, because strike begins at full
        // gain and rise ends there.
        samples[i] *= float(shape(time / length) * std::min({time / kAttack, 1.0, (length - time) / kRelease}));
    }
}

std::string effectsOf(const Json& layer) {
    std::string effects = layer.value("effects", "");
    // Speed comes last, so it acts on what the other effects have made; in sox it moves pitch and
    // length together, 2 giving an octave up in half the time.
    if (layer.contains("speed"))
        effects += fmt::format(" speed {}", layer.at("speed").get<double>());
    return effects;
}

std::vector<double> startsOf(const Json& layer) {
    const Json at = layer.value("at", Json(0));
    return at.is_array() ? at.get<std::vector<double>>() : std::vector{at.get<double>()};
}

void addLayer(Json layer, Mixer& mixer, const SoundLibrary& library, const SoundStudio& studio) {
    if (layer.contains("piece")) {
        // The layer's own keys replace the piece's whole: a list under "at" is not merged with the
        // piece's list.
        Json piece = library.piece(layer.at("piece"));
        piece.update(layer);
        layer = std::move(piece);
    }

    const schema::Check start = schema::between(0, kLatestStart);
    schema::Keys keys{{"piece", schema::text},
                      {"effects", schema::text},
                      {"speed", schema::between(0.1, 10)},
                      {"at", schema::singleOr(start, schema::listOf(start))},
                      {"level", schema::number},
                      {"pan", schema::between(-1, 1)}};
    Samples samples;
    double pan = 0;
    if (layer.contains("instrument")) {
        keys.insert({{"instrument", schema::text}, {"notes", schema::text}, {"tempo", schema::integer}});
        schema::checkObject(layer, keys, {"notes"});
        const Instrument& instrument = library.instrument(layer.at("instrument"));
        const std::string abc = fmt::format("X:1\nT:Phrase\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI nobeataccents\n{}\n",
                                            layer.value("tempo", kDefaultTempo), layer.at("notes").get<std::string>());
        const Voice phrase = readMidi(studio.transcribe(abc)).at(0);
        samples = studio.process(record(phrase.notes, instrument, studio), effectsOf(layer));
        // Of the instrument's placing only the pan serves as a default here; its level and send
        // are not used.
        pan = instrument.placing.pan;
    } else {
        keys.insert({{"synth", schema::text}, {"shape", schema::text}});
        schema::checkObject(layer, keys, {"synth", "shape"});
        samples = studio.process(studio.synthesize(layer.at("synth").get<std::string>()), effectsOf(layer));
        // Shaped after the effects, so that a change of speed cannot stretch the attack and
        // release.
        applyShape(samples, shapeNamed(layer.at("shape")));
    }
    mixer.add(samples, {.level = layer.value("level", 0.0), .pan = layer.value("pan", pan)}, startsOf(layer));
}

} // namespace

Take renderEffect(const Json& recipe, const SoundLibrary& library, const SoundStudio& studio) {
    // Each layer is checked once its piece has been filled in.
    schema::checkObject(recipe, {{"room", schema::text}, {"layers", schema::listOf([](const Json&) {})}}, {"layers"});
    Mixer mixer(LoudnessMeter::kShortBlock);
    int number = 0;
    for (const Json& layer : recipe.at("layers"))
        schema::within(fmt::format("layer {}", ++number), [&] { addLayer(layer, mixer, library, studio); });
    return {std::move(mixer).finish(recipe.contains("room") ? library.room(recipe.at("room")) : "", studio)};
}

} // namespace bake::audio
