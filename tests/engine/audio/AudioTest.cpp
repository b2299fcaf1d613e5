/*
 * Tests the audio player in three settings: silent, with a device that cannot be opened or
 * discards its output, and with a `Speaker` that takes the place of the device. In the last, tones
 * are encoded to MP3, played, and read back as samples whose height tells how loudly they sound.
 * Time there passes only as samples are listened to, so lengths are counted in samples.
 */
#include "engine/audio/Audio.h"

#include "Speaker.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "support/Errors.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using namespace testing;
using test::Samples;
using test::Speaker;

// At 44100 samples a second this is a tone of 441 Hz.
constexpr int kPeriod = 100; // samples
constexpr double kAmplitude = 4000;

class AudioTest : public Test {
protected:
    /// Bakes a steady tone of `length` samples, as the game's own files are baked.
    void bakeTone(const std::string& name, int length, double amplitude = kAmplitude) {
        Samples samples(length);
        for (int i = 0; i < length; ++i)
            samples[i] = std::int16_t(amplitude * std::sin(2 * std::numbers::pi * i / kPeriod));
        // Two bytes a sample, without a header; the rate and the single channel are therefore told
        // to the encoder below.
        writeFile(folder_ / "tone.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * 2});
        const auto command = fmt::format("lame --quiet -r -s 44.1 -m m -b 128 '{0}/tone.raw' '{0}/{1}' 2>/dev/null",
                                         folder_.path().string(), name);
        // A fatal failure leaves this helper only, and the calling test goes on.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    TemporaryFolder folder_;
    Files files_{{folder_.path()}};
};

TEST_F(AudioTest, SilentModeKeepsTrackOfWhatIsPlayed) {
    // The files need only exist: these bytes are no sound, and decoding them would log an error.
    writeFile(folder_ / "home.mp3", "never decoded");
    writeFile(folder_ / "tap.mp3", "never decoded");
    Audio audio(Audio::Mode::Silent);
    std::vector<std::pair<Audio::Kind, std::string>> played;
    audio.setListener([&](Audio::Kind kind, std::string_view path) { played.emplace_back(kind, path); });

    audio.preloadSound("tap.mp3");
    audio.playMusic("home.mp3");
    audio.playSound("tap.mp3");
    // Hands the player its own current name, which must survive the change of music; the same
    // piece is reported to the listener again.
    audio.playMusic(audio.music());
    EXPECT_EQ(audio.music(), "home.mp3");
    audio.stopMusic();
    EXPECT_EQ(audio.music(), "");

    // The lost sound is asked for twice but named once. Neither failure reaches the listener.
    EXPECT_EQ(test::loggedErrors([&] {
                  audio.preloadSound("lost.mp3");
                  audio.playSound("lost.mp3");
                  audio.playMusic("gone.mp3");
              }),
              "lost.mp3: no such resource\ngone.mp3: no such resource\n");
    EXPECT_EQ(audio.music(), "");
    EXPECT_THAT(played, ElementsAre(Pair(Audio::Kind::Music, "home.mp3"), Pair(Audio::Kind::Sound, "tap.mp3"),
                                    Pair(Audio::Kind::Music, "home.mp3")));

    audio.setMusicVolume(7);
    audio.setSoundVolume(-1);
    // Volumes are held between 0 and 1.
    EXPECT_EQ(audio.musicVolume(), 1);
    EXPECT_EQ(audio.soundVolume(), 0);
}

TEST_F(AudioTest, WithoutADeviceItWarnsOnceAndCarriesOn) {
    writeFile(folder_ / "home.mp3", "never decoded");
    // Must be set before the player is made, as SDL reads the driver when it opens the audio.
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "none-such", true);
    std::vector<log::Level> messages;
    const log::Sink sink([&](log::Level level, const std::string&) { messages.push_back(level); });

    Audio audio(Audio::Mode::Device);
    audio.playMusic("home.mp3");
    EXPECT_FALSE(audio.hasDevice());
    // The music is kept track of even though nothing can be heard.
    EXPECT_EQ(audio.music(), "home.mp3");
    EXPECT_THAT(messages, ElementsAre(log::Level::Warning));
}

TEST_F(AudioTest, ClosesInTheMiddleOfPreloadingAndOpensAgain) {
    bakeTone("tone.mp3", Speaker::kRate);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // The second run shows that the first has let go of the device.
    for (int run = 0; run < 2; ++run) {
        Audio audio(Audio::Mode::Device);
        ASSERT_TRUE(audio.hasDevice());
        for (int copy = 0; copy < 20; ++copy) {
            // Fresh names in both runs, so nothing loaded earlier can shorten the work that is
            // still going on when the player is destroyed.
            const auto name = fmt::format("{}-{}.mp3", run, copy);
            std::filesystem::copy(folder_ / "tone.mp3", folder_ / name);
            audio.preloadSound(name);
            audio.preloadMusic(name);
        }
        audio.playSound(fmt::format("{}-19.mp3", run));
        audio.playMusic(fmt::format("{}-0.mp3", run));
    }
}

class AudibleTest : public AudioTest {
protected:
    void SetUp() override {
        // The speaker comes first: its constructor sets the environment that sends the player's
        // output into the pipe.
        speaker_.emplace();
        audio_.emplace(Audio::Mode::Device);
        ASSERT_TRUE(audio_->hasDevice());
    }

    /// How many tones' worth is heard once what was just done has reached the speaker.
    double level() {
        // Sound made before the last change may still be under way, so that much is thrown away
        // first. Two whole periods then surely hold a peak of the tone.
        speaker_->listen(Speaker::kLatency);
        return std::ranges::max(speaker_->listen(2 * kPeriod)) / kAmplitude;
    }
    // Leaves room for what MP3 encoding does to the height of the wave.
    static auto about(double tones) { return DoubleNear(tones, 0.1); }

    // Order matters: members are destroyed in reverse, so the speaker goes first and its closed
    // pipe frees a player that is blocked in writing.
    std::optional<Audio> audio_;
    std::optional<Speaker> speaker_;
};

TEST_F(AudibleTest, MusicLoopsWithoutAGapOrPlaysOnce) {
    constexpr int kLength = 50 * kPeriod; // Not a whole number of MP3 frames.
    bakeTone("loop.mp3", kLength);
    audio_->playMusic("loop.mp3");
    speaker_->listen(Speaker::kLatency);

    // One sample lost or added at a seam would shift the wave by 6% of its height.
    const Samples heard = speaker_->listen(4 * kLength);
    int worst = 0;
    // Compares each sample with the one a whole loop of 5000 earlier; the two agree when the seam
    // is exact.
    for (int i = kLength; i < std::ssize(heard); ++i)
        worst = std::max(worst, std::abs(heard[i] - heard[i - kLength]));
    EXPECT_LT(worst, 0.01 * kAmplitude);
    EXPECT_THAT(level(), about(1));

    audio_->playMusic("loop.mp3", Audio::Repeat::Once);
    // Up to 8192 samples of the loop may still be on their way, followed by 5000 of the single
    // play. These 5000 and the 8192 that `level` skips use up both.
    speaker_->listen(kLength);
    EXPECT_EQ(level(), 0);
}

TEST_F(AudibleTest, EachVolumeGovernsItsOwnKind) {
    bakeTone("tone.mp3", 2 * Speaker::kRate);
    audio_->setMusicVolume(0.5f);
    audio_->setSoundVolume(0.25f);
    audio_->playMusic("tone.mp3");
    EXPECT_THAT(level(), about(0.5));
    audio_->stopMusic();
    EXPECT_EQ(level(), 0);

    audio_->playSound("tone.mp3");
    EXPECT_THAT(level(), about(0.25));
    audio_->setSoundVolume(1);
    // The new volume applies to the sound that is already playing.
    EXPECT_THAT(level(), about(1));
}

TEST_F(AudibleTest, SuspendingHoldsEverything) {
    bakeTone("tone.mp3", Speaker::kRate);
    audio_->playSound("tone.mp3");
    audio_->setSuspended(true);
    // As long as the whole tone, so a sound that ran on unheard would be over by now.
    speaker_->listen(Speaker::kRate);
    audio_->playSound("tone.mp3");
    EXPECT_EQ(level(), 0);
    audio_->setSuspended(false);
    // One tone's worth, although the sound was asked for twice.
    EXPECT_THAT(level(), about(1));

    // Mutes what is left of the sound, so that the level below is the music's alone.
    audio_->setSoundVolume(0);
    audio_->playMusic("tone.mp3");
    // Music must wait for the end of the suspension whether it was playing before or is started
    // during it.
    for (const bool startAnother : {false, true}) {
        audio_->setSuspended(true);
        if (startAnother)
            audio_->playMusic("tone.mp3");
        EXPECT_EQ(level(), 0);
        audio_->setSuspended(false);
        EXPECT_THAT(level(), about(1));
    }
}

TEST_F(AudibleTest, ACrowdOfSoundsNeitherPilesUpNorShutsOutANewOne) {
    // A tone of no height: the copies keep the player busy without adding to the level.
    bakeTone("hush.mp3", 2 * Speaker::kRate, 0);
    bakeTone("blow.mp3", 2 * Speaker::kRate);
    for (int copy = 0; copy < 40; ++copy) {
        const auto name = fmt::format("hush{}.mp3", copy);
        std::filesystem::copy(folder_ / "hush.mp3", folder_ / name);
        audio_->playSound(name);
    }
    // Ten blows summed would give a level of 10. The bounds below ask for at least one of them,
    // but not the pile.
    for (int blow = 0; blow < 10; ++blow)
        audio_->playSound("blow.mp3");
    // Had the device mixed a buffer between two blows, both would be heard, out of step.
    EXPECT_THAT(level(), AllOf(Gt(0.5), Lt(2)));
}

TEST_F(AudibleTest, ADamagedFileIsNamedOnceAndNotHeard) {
    bakeTone("tone.mp3", Speaker::kRate);
    const std::string whole = files_.read("tone.mp3");
    // Nothing at all, text, a tag with no sound behind it, a file cut short, and a good beginning
    // followed by zeros.
    const std::pair<std::string, std::string> damaged[] = {
        {"empty", ""},
        {"text", "<html>not found</html>"},
        {"tag", "ID3" + std::string(500, '\x7f')},
        {"stump", whole.substr(0, 40)},
        {"wiped", whole.substr(0, 4) + std::string(whole.size(), '\0')},
    };
    for (const auto& [name, bytes] : damaged) {
        const std::string sound = name + "-sound.mp3";
        const std::string music = name + "-music.mp3";
        writeFile(folder_ / sound, bytes);
        writeFile(folder_ / music, bytes);
        const std::string errors = test::loggedErrors([&] {
            audio_->preloadSound(sound);
            for (int time = 0; time < 2; ++time) {
                audio_->playSound(sound);
                audio_->playMusic(music);
            }
        });
        // Two lines in all, one for the sound and one for the music, however often they are asked
        // for.
        EXPECT_THAT(errors, AllOf(HasSubstr(sound), HasSubstr(music), Contains('\n').Times(2)));
    }
    EXPECT_EQ(level(), 0);
}

} // namespace
} // namespace engine
