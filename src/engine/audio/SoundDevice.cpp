#include "engine/audio/SoundDevice.h"

#include "engine/system/Error.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024; // 23 ms

void countBuffer(void* count, Uint8*, int) {
    ++*static_cast<std::atomic<std::uint64_t>*>(count);
}

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

SoundDevice::SoundDevice() {
    // Left to itself, ALSA prints a screenful about a missing sound card. The reason still comes through SDL.
    snd_lib_error_set_handler(ignoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Error("{}", SDL_GetError());

    // Mixing is done at the rate of the baked files whatever the device prefers. Otherwise each piece would be
    // resampled by itself, which clicks where a loop begins again.
    constexpr int kNoChanges = 0;
    if (!Mix_Init(MIX_INIT_MP3) ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, kNoChanges) != 0) {
        // Read before the mixer is shut, which may change it.
        const std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error("{}", reason);
    }
    Mix_SetPostMix(countBuffer, &buffersMixed_);
}

SoundDevice::~SoundDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine
