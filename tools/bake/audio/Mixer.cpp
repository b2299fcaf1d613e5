/*
 * Brings each sound to a common loudness, sets its level and pan, and adds it to two buses: one
 * heard directly, one sent to the room. `finish` gives the buses away, so it is called once, at
 * the end.
 */
#include "bake/audio/Mixer.h"

#include "bake/audio/LoudnessMeter.h"
#include "bake/audio/SoundStudio.h"
#include "engine/system/Error.h"

#include <cmath>
#include <numbers>

namespace bake::audio {
namespace {

/// Any would do: the finished mix is levelled again.
constexpr double kLeadingLoudness = -24;
constexpr double kLongestReverberation = 4;

} // namespace

void Mixer::add(const Samples& samples, const Placing& placing, const std::vector<double>& starts) {
    const double loudness = LoudnessMeter(samples).gated(blockSeconds_);
    if (loudness <= LoudnessMeter::kSilence)
        throw engine::Error("it is silent");

    // A sound of -30 LUFS at level -6 needs 0 dB, a gain of 1.
    const double gain = toGain(kLeadingLoudness + placing.level - loudness);
    // Sine and cosine keep the summed power even across the pan: the centre gives each side 0.707.
    const double angle = (placing.pan + 1) * std::numbers::pi / 4;
    for (double start : starts) {
        const auto addToBus = [&](Stereo& bus, double share) {
            addTo(bus.left, samples, toFrames(start), gain * share * std::cos(angle));
            addTo(bus.right, samples, toFrames(start), gain * share * std::sin(angle));
        };
        addToBus(dry_, 1);
        addToBus(sent_, placing.send);
    }
}

Stereo Mixer::finish(std::string_view room, const SoundStudio& studio) && {
    if (!room.empty()) {
        // Silence for the room to ring out in after the last sound ends.
        sent_.resize(sent_.size() + toFrames(kLongestReverberation));
        const Stereo wet = studio.process(std::move(sent_), room);
        addTo(dry_.left, wet.left);
        addTo(dry_.right, wet.right);
    }
    return std::move(dry_);
}

} // namespace bake::audio
