/*
 * Loads the battle's sounds ahead and thins them out in play, by a clock that stands still unless
 * `advance` is called.
 */
#include "native/battle/view/Sounds.h"

#include "engine/audio/Audio.h"

namespace tarnvale::battle {
namespace {

using namespace std::chrono_literals;

constexpr engine::Seconds kSameSoundGap = 0.25s;
constexpr engine::Seconds kCrowdGap = 0.14s;

} // namespace

void Sounds::preload() const {
    std::set<std::string> sounds;
    for (const auto& [name, effect] : looks_.effects)
        sounds.insert(effect.sound);
    for (const auto& [kind, cue] : looks_.cues)
        sounds.insert(cue.sound);
    for (const auto& [role, sound] : looks_.deathSounds)
        sounds.insert(sound);
    // Rows without a sound leave an empty name in the set, which has no file to load.
    sounds.erase("");
    for (const std::string& sound : sounds)
        engine::Audio::current().preloadSound(Looks::soundPath(sound));
}

void Sounds::play(const std::string& sound) {
    if (sound.empty() || now_ < quietUntil_[sound])
        return;
    // Crowd sounds share one gap on top of their own. One turned away here sets no gap of its own:
    // if A plays at 0 s and B is refused at 0.1 s, B may play at 0.15 s, but A not before 0.25 s.
    if (looks_.crowdSounds.contains(sound)) {
        if (now_ < crowdQuietUntil_)
            return;
        crowdQuietUntil_ = now_ + kCrowdGap;
    }
    quietUntil_[sound] = now_ + kSameSoundGap;
    engine::Audio::current().playSound(Looks::soundPath(sound));
}

} // namespace tarnvale::battle
