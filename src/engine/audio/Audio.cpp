/*
 * Turns requests by path into calls on the mixer, and carries on when the device or a file fails.
 * Preloads, plays and `stopSound` go through `use`, which finds the file, runs the given action if
 * there is a mixer, and turns an `Error` into false. The current piece and the volumes are kept
 * here even without a mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <algorithm>

namespace engine {
namespace {

// NaN fails the comparison and becomes 0, as negative values do; 1.7 becomes 1.
float toVolume(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

} // namespace

Audio::Audio(Mode mode) {
    if (mode == Mode::Silent)
        return;
    try {
        mixer_ = std::make_unique<Mixer>();
    } catch (const Error& error) {
        log::warning("playing without sound: {}", error.what());
    }
}

Audio::~Audio() = default;

void Audio::preloadMusic(std::string_view path) {
    use(path, [this](const auto& file) { mixer_->preloadMusic(file); });
}

void Audio::preloadSound(std::string_view path) {
    use(path, [this](const auto& file) { mixer_->preloadSound(file); });
}

void Audio::playMusic(std::string_view path, Repeat repeat) {
    const std::string piece(path); // `path` may be a view of `music_`.
    stopMusic();
    if (!use(piece, [&](const auto& file) { mixer_->playMusic(file, repeat == Repeat::Loop); }))
        return;
    // Set only after success: when the new piece fails, the old one has already been stopped and
    // `music_` stays empty.
    music_ = piece;
    if (listener_)
        listener_(Kind::Music, piece);
}

void Audio::stopMusic() {
    music_.clear();
    if (mixer_)
        mixer_->stopMusic();
}

void Audio::playSound(std::string_view path) {
    if (use(path, [this](const auto& file) { mixer_->playSound(file); }) && listener_)
        listener_(Kind::Sound, path);
}

void Audio::stopSound(std::string_view path) {
    use(path, [this](const auto& file) { mixer_->stopSound(file); });
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = toVolume(volume);
    if (mixer_)
        mixer_->setMusicVolume(musicVolume_);
}

void Audio::setSoundVolume(float volume) {
    soundVolume_ = toVolume(volume);
    if (mixer_)
        mixer_->setSoundVolume(soundVolume_);
}

void Audio::setSuspended(bool suspended) {
    if (mixer_)
        mixer_->setSuspended(suspended);
}

bool Audio::use(std::string_view path, const std::function<void(const std::filesystem::path&)>& action) {
    if (unusable_.contains(path))
        return false;
    try {
        const auto file = Files::current().locate(path);
        // Without a mixer, finding the file is enough for success, so the listener still hears of
        // it.
        if (mixer_)
            action(file);
        return true;
    } catch (const Error& error) {
        // Later calls with this path return at the top, whether for music or sound, which keeps
        // the error from being logged again.
        unusable_.emplace(path);
        log::error("{}", error.what());
        return false;
    }
}

} // namespace engine
