/*
 * Plays recordings through SDL_mixer's single music stream and a fixed set of channels. Each
 * request to play first gets its recording from the cache, which throws if it cannot be loaded.
 * For a sound, `channelFor` then picks the channel, and `voices_` notes what went there and when;
 * later picks and `stopSound` depend on those notes.
 */
#include "engine/audio/Mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kAllChannels = -1;
/// More of one sound than this is only louder, and would crowd out the others.
constexpr std::size_t kMostVoicesOfOneSound = 4;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64.
int toLevel(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

Mixer::Mixer() {
    Mix_AllocateChannels(kChannels);
    setMusicVolume(1);
    setSoundVolume(1);
}

void Mixer::playMusic(const std::filesystem::path& file, bool loop) {
    // Loaded even while suspended, so that a damaged file throws here and not on resuming. A
    // second request made meanwhile replaces the first.
    Recording& music = recordings_.require(file, Recording::Use::Music);
    if (suspended_)
        waiting_ = {&music, loop};
    else
        music.playAsMusic(loop);
}

void Mixer::stopMusic() {
    waiting_.reset();
    Mix_HaltMusic();
}

void Mixer::playSound(const std::filesystem::path& file) {
    Recording& sound = recordings_.require(file, Recording::Use::Sound);
    if (suspended_)
        return;
    if (const auto channel = channelFor(sound)) {
        voices_[*channel] = {&sound, device_.buffersMixed()};
        sound.playOn(*channel);
    }
}

void Mixer::stopSound(const std::filesystem::path& file) {
    const Recording& sound = recordings_.require(file, Recording::Use::Sound);
    for (int channel = 0; channel < kChannels; ++channel)
        if (voices_[channel].sound == &sound)
            Mix_HaltChannel(channel);
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(toLevel(volume));
}

void Mixer::setSoundVolume(float volume) {
    Mix_Volume(kAllChannels, toLevel(volume));
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (suspended) {
        Mix_PauseMusic();
        Mix_Pause(kAllChannels);
        return;
    }
    // Emptied as it is read, so that resuming again does not start the piece over.
    if (const auto waiting = std::exchange(waiting_, std::nullopt))
        waiting->music->playAsMusic(waiting->loop);
    Mix_ResumeMusic();
    Mix_Resume(kAllChannels);
}

std::optional<int> Mixer::channelFor(const Recording& sound) const {
    std::optional<int> idle;
    std::vector<int> busy;
    std::vector<int> same;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) {
            idle = channel;
            continue;
        }
        busy.push_back(channel);
        if (voices_[channel].sound == &sound)
            same.push_back(channel);
    }

    // Ten blows landing in one frame would add up, sample for sample, to one blow ten times as loud.
    const auto start = [this](int channel) { return voices_[channel].start; };
    // `same` holds only voices still playing. One noted at the current count begins on the same
    // sample, so a second is refused.
    if (std::ranges::count(same, device_.buffersMixed(), start) > 0)
        return std::nullopt;
    if (same.size() >= kMostVoicesOfOneSound)
        return std::ranges::min(same, {}, start);
    // With no idle channel all of them are in `busy`, so `min` never gets an empty range; the
    // sound that started earliest is cut off.
    return idle ? *idle : std::ranges::min(busy, {}, start);
}

} // namespace engine
