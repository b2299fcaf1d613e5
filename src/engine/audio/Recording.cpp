/*
 * Reads an MP3 file into memory and prepares it for SDL_mixer, as a stream for music or as decoded
 * samples for a sound. `load` runs `decode` once and keeps either its data or the error text,
 * which `require` throws. The play methods use `data_` unchecked, so a successful `require` must
 * come first.
 */
#include "engine/audio/Recording.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"

#include <SDL_mixer.h>

namespace engine {
namespace {

/// The library would offer anything else to each of its other decoders, some of which take noise for music.
bool startsLikeMp3(std::string_view bytes) {
    // The first eleven bits must be set: FF FB passes, since FB & E0 is E0, while FF 1B gives 0
    // and fails.
    const bool frameSync = bytes.size() > 1 && bytes[0] == '\xff' && (bytes[1] & 0xe0) == 0xe0;
    return frameSync || bytes.starts_with("ID3");
}

} // namespace

// Members are destroyed from last to first, so the order matters: `music` reads from `stream`,
// which reads from `bytes`.
struct Recording::Data {
    std::string bytes;
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{nullptr, SDL_RWclose};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound{nullptr, Mix_FreeChunk};
};

Recording::Recording(std::filesystem::path file, Use use) : file_(std::move(file)), use_(use) {}

Recording::~Recording() = default;

void Recording::load() {
    std::call_once(loaded_, [this] {
        // An exception leaving `call_once` would leave the flag unset, and the next call would
        // decode the file again.
        try {
            data_ = decode();
        } catch (const Error& error) {
            failure_ = error.what();
        }
    });
}

void Recording::require() {
    load();
    if (!data_)
        throw Error("{}", failure_);
}

void Recording::playAsMusic(bool loop) {
    constexpr int kForever = -1;
    Mix_PlayMusic(data_->music.get(), loop ? kForever : 1);
}

void Recording::playOn(int channel) {
    Mix_PlayChannel(channel, data_->sound.get(), 0);
}

std::unique_ptr<Recording::Data> Recording::decode() const {
    auto data = std::make_unique<Data>();
    data->bytes = readFile(file_);
    if (!startsLikeMp3(data->bytes))
        throw Error("{}: not an MP3 file", file_.string());

    // The library sets its decoder up on first use, and fails when two threads get there together.
    static std::mutex decoder;
    const std::lock_guard lock(decoder);
    // The stream points into `bytes` without copying. SDL_FALSE below leaves closing it to `data`.
    data->stream.reset(SDL_RWFromConstMem(data->bytes.data(), int(data->bytes.size())));
    if (use_ == Use::Music) {
        data->music.reset(Mix_LoadMUSType_RW(data->stream.get(), MUS_MP3, SDL_FALSE));
    } else {
        data->sound.reset(Mix_LoadWAV_RW(data->stream.get(), SDL_FALSE));
        data->stream.reset();
        // The samples are decoded by now. Swapping with an empty string releases the memory, which
        // `clear` need not do.
        std::string().swap(data->bytes);
    }
    if (!data->music && !(data->sound && data->sound->alen > 0))
        throw Error("{}: damaged MP3 file", file_.string());
    return data;
}

} // namespace engine
