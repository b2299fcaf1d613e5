#pragma once

#include "engine/system/Service.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Mixer;

/// Plays one piece of music at a time and any number of sounds over it. Both are MP3 resources, named by path. One
/// that is missing or damaged is logged as an error, once, and is not heard.
class Audio : public Service<Audio> {
public:
    enum class Mode {
        Device, ///< The system's sound device; like `Silent`, after a warning, when there is none.
        Silent, ///< Nothing is decoded or heard, but everything else behaves the same.
    };
    enum class Kind { Music, Sound };
    enum class Repeat { Once, Loop };
    using Listener = std::function<void(Kind, std::string_view path)>;

    explicit Audio(Mode mode);
    ~Audio();

    bool hasDevice() const { return mixer_ != nullptr; }

    /// These return at once and load in the background. What is not preloaded is loaded when first played.
    void preloadMusic(std::string_view path);
    void preloadSound(std::string_view path);

    /// Replaces the music, from the beginning even when it is the same piece.
    void playMusic(std::string_view path, Repeat repeat = Repeat::Loop);
    void stopMusic();
    /// The path of the piece last started, or empty when it has been stopped. A piece played once stays here after
    /// its end, so that the answer depends on neither the device nor real time.
    const std::string& music() const { return music_; }

    void playSound(std::string_view path);
    void stopSound(std::string_view path);

    /// Volumes run from 0 to 1, start at 1, and also change what is already playing.
    float musicVolume() const { return musicVolume_; }
    float soundVolume() const { return soundVolume_; }
    void setMusicVolume(float volume);
    void setSoundVolume(float volume);

    /// Holds everything where it is, for a minimised window. Music started meanwhile waits; sounds are dropped.
    void setSuspended(bool suspended);

    /// `listener` is told of everything that is played from now on, whether or not it can be heard.
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    /// Finds the resource and, when there is a device, hands its file to `action`. False when either fails.
    bool use(std::string_view path, const std::function<void(const std::filesystem::path&)>& action);

    std::unique_ptr<Mixer> mixer_;
    std::set<std::string, std::less<>> unusable_;
    std::string music_;
    float musicVolume_ = 1;
    float soundVolume_ = 1;
    Listener listener_;
};

} // namespace engine
