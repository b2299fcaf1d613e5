#pragma once

#include "engine/audio/RecordingCache.h"
#include "engine/audio/SoundDevice.h"

#include <array>
#include <optional>

namespace engine {

/// The part of `Audio` that needs a sound device: it plays files, and shares out the channels among the sounds.
/// Making one throws `Error` when there is no device, and playing does when the file is damaged.
class Mixer {
public:
    Mixer();

    void preloadMusic(const std::filesystem::path& file) { recordings_.preload(file, Recording::Use::Music); }
    void preloadSound(const std::filesystem::path& file) { recordings_.preload(file, Recording::Use::Sound); }

    void playMusic(const std::filesystem::path& file, bool loop);
    void stopMusic();
    void playSound(const std::filesystem::path& file);
    void stopSound(const std::filesystem::path& file);

    void setMusicVolume(float volume);
    void setSoundVolume(float volume);
    void setSuspended(bool suspended);

private:
    static constexpr int kChannels = 32;

    /// What a channel was last given, and at which count of mixed buffers.
    struct Voice {
        const Recording* sound = nullptr;
        std::uint64_t start = 0;
    };
    struct WaitingMusic {
        Recording* music;
        bool loop;
    };

    /// Nothing when `sound` should not be started at all.
    std::optional<int> channelFor(const Recording& sound) const;

    SoundDevice device_;
    RecordingCache recordings_;
    std::array<Voice, kChannels> voices_;
    bool suspended_ = false;
    std::optional<WaitingMusic> waiting_;
};

} // namespace engine
