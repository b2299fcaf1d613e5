#include "bake/audio/Mastering.h"

#include "bake/audio/Measurement.h"
#include "bake/audio/SoundStudio.h"
#include "engine/system/Error.h"

#include <algorithm>
#include <cmath>

namespace bake::audio {
namespace {

/// Decibels under its peak at which a sound has died away.
constexpr double kInaudible = -42;
constexpr double kFadeShare = 0.2;
/// lame's decoder does not recognise a file of very few frames.
constexpr double kShortestSound = 0.1;

/// Lays what rings on after a loop's end over its start, where it would be heard the second time round.
void wrapTail(Samples& samples, std::size_t loopFrames) {
    for (std::size_t i = loopFrames; i < samples.size(); ++i)
        samples[i % loopFrames] += samples[i];
    samples.resize(loopFrames);
}

/// A sound holds one of the player's channels for as long as it lasts, so it ends as soon as it cannot be heard.
void trimTail(Stereo& sound) {
    const double threshold = sound.peak() * toGain(kInaudible);
    std::size_t end = sound.size();
    while (end > 0 && std::max(std::abs(sound.left[end - 1]), std::abs(sound.right[end - 1])) <= threshold)
        --end;
    sound.resize(end);

    const auto fade = std::size_t(double(end) * kFadeShare);
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = float(i) / float(fade);
        sound.left[end - 1 - i] *= gain;
        sound.right[end - 1 - i] *= gain;
    }
    sound.resize(std::max(end, toFrames(kShortestSound)));
}

} // namespace

std::string master(Take take, const SoundStudio& studio) {
    Stereo& sound = take.sound;
    const bool loops = take.loopFrames > 0;
    if (loops) {
        wrapTail(sound.left, take.loopFrames);
        wrapTail(sound.right, take.loopFrames);
    } else {
        trimTail(sound);
    }

    const Measurement raw = Measurement::of(sound, loops);
    sound.amplify(toGain(raw.wantedLoudness() - raw.loudness));
    std::string mp3 = studio.encode(sound);

    const Stereo decoded = studio.decode(mp3);
    if (decoded.size() != sound.size())
        throw engine::Error("encoding changed its length from {} to {} frames", sound.size(), decoded.size());
    Measurement::of(decoded, loops).check();
    return mp3;
}

} // namespace bake::audio
