/*
 * Loads the game's baked sounds through SDL_mixer and compares their length with the studio's own
 * decoding, and checks that no two sources gave the same file.
 */
#include "bake/audio/SoundStudio.h"
#include "bake/audio/Sounds.h"
#include "engine/system/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace bake::audio {
namespace {

// The baker judges a seam by what lame decodes, which is only worth something if the game's player agrees with it.
TEST(BakedSounds, EachIsItsOwnAndThePlayerDecodesItToTheSample) {
    // Two channels of 16 bits.
    constexpr std::size_t kFrameBytes = 4;
    // Must be set before the device is opened; the dummy driver needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();

    Plan plan("assets");
    planSounds(plan);
    ASSERT_FALSE(plan.jobs().empty());
    const SoundStudio studio;
    std::map<std::string, std::string> sourceOfBytes;
    for (const Job& job : plan.jobs()) {
        const std::filesystem::path file = engine::programFolder() / "res" / job.outputs.at(0);
        const std::string mp3 = engine::readFile(file);
        // emplace keeps an existing entry, so when two files have equal bytes the first source
        // comes back and differs from this one.
        EXPECT_EQ(sourceOfBytes.emplace(mp3, job.source).first->second, job.source);

        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        ASSERT_TRUE(chunk) << job.source << ": " << Mix_GetError();
        EXPECT_EQ(chunk->alen / kFrameBytes, studio.decode(mp3).size()) << job.source;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

} // namespace
} // namespace bake::audio
