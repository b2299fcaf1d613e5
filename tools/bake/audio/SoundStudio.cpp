/*
 * Makes and transforms sound by running command-line programs on files in a scratch folder. Each
 * method writes its input there under a fixed name, runs a program, throws if that printed
 * something unexpected, and reads the result back. Sound travels to and from sox and fluidsynth as
 * raw floats, and to and from lame as 16-bit numbers. Since the names are reused, a call
 * overwrites the files of the one before, and calls on one studio must not overlap.
 */
#include "bake/audio/SoundStudio.h"

#include "bake/audio/Midi.h"
#include "bake/audio/Program.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <sstream>

namespace bake::audio {
namespace {

constexpr Program kAbc2midi{"abc2midi", "abcmidi"};
constexpr Program kFluidsynth{"fluidsynth", "fluidsynth"};
constexpr Program kSox{"sox", "sox"};
constexpr Program kLame{"lame", "lame"};
constexpr const char* kSoundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// sox works in whole numbers, so an effect that boosts needs room above the signal.
constexpr double kHeadroom = -20;
/// sox's square and sawtooth waves are not band-limited; made at a higher rate, they do not whistle.
constexpr int kOversampling = 4;
// These names serve both to count the waves of a `synth` effect and to find the sweeps that sox
// gets wrong.
constexpr std::array kWaves{"sine", "square", "triangle", "sawtooth", "whitenoise", "pinknoise", "brownnoise"};
constexpr float kFullScale16 = 32768;

// Splits at white space only. Quotes have no meaning here, so no single argument built this way
// can contain a space.
std::vector<std::string> words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

bool isWave(const std::string& word) {
    return std::ranges::find(kWaves, word) != kWaves.end();
}

/// Throws the first line of `printed` that holds none of `harmless`.
void refuseComplaints(const Program& program, const std::string& printed,
                      std::initializer_list<std::string_view> harmless = {}) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        const auto isInLine = [&](std::string_view part) { return line.find(part) != std::string::npos; };
        // One harmless part anywhere in a line excuses the whole line.
        if (!line.empty() && std::ranges::none_of(harmless, isInLine))
            throw engine::Error("{}: {}", program.name, line);
    }
}

/// A falling exponential sweep ("300/200") of any wave but a sine comes out of sox as a flat line, without a word.
void refuseBrokenSweeps(std::string_view effects) {
    // Remembers the latest wave named, since the frequencies follow it. "square 300/200" throws,
    // while "sine 300/200" and "square 300:200" pass.
    std::string wave;
    for (const std::string& word : words(effects)) {
        if (isWave(word))
            wave = word;
        else if (!wave.empty() && wave != "sine" && word.find('/') != std::string::npos)
            throw engine::Error("sox cannot sweep a {} wave with \"{}\": write a colon for the slash", wave, word);
    }
}

template <class Sample>
std::vector<Sample> readRaw(const std::filesystem::path& file) {
    const std::string bytes = engine::readFile(file);
    // Bytes at the end that do not fill a sample are dropped.
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    // An empty vector may have a null `data()`, which `memcpy` must not be given even for 0 bytes.
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sample));
    return samples;
}

void writeRaw(const std::filesystem::path& file, const Samples& samples) {
    // Written in the machine's own byte order and without a header, so the reader has to be told
    // format, rate and channels.
    engine::writeFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

Samples interleave(const Stereo& sound) {
    Samples samples(sound.size() * 2);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        samples[2 * i] = sound.left[i];
        samples[2 * i + 1] = sound.right[i];
    }
    return samples;
}

template <class Sample>
Stereo deinterleave(const std::vector<Sample>& samples) {
    Stereo sound;
    // Two samples make a frame; an odd one at the end is left out.
    sound.resize(samples.size() / 2);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound.left[i] = samples[2 * i];
        sound.right[i] = samples[2 * i + 1];
    }
    return sound;
}

/// In 16 bits; what is beyond full scale is cut off.
std::string toWav(const Stereo& sound) {
    constexpr std::size_t kFrameBytes = 4;
    // What follows the length field, apart from the samples: 4 bytes of "WAVE", 24 of the format
    // chunk and 8 that open the data chunk.
    constexpr std::size_t kHeaderBytes = 36;
    std::string wav = "RIFF";
    const auto put = [&wav](std::size_t value, int bytes) {
        // Lowest byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
        for (int byte = 0; byte < bytes; ++byte)
            wav += char(value >> 8 * byte);
    };
    put(kHeaderBytes + sound.size() * kFrameBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4); // this chunk's length
    put(1, 2);  // whole numbers
    put(2, 2);  // channels
    put(kSampleRate, 4);
    put(kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2); // bits
    wav += "data";
    put(sound.size() * kFrameBytes, 4);
    // 16 bits reach from -32768 to 32767, so a sample of 1.0 becomes 32767. A negative number
    // wraps when made unsigned, and its low two bytes are then the two's complement that WAV
    // wants: -1 gives FF FF.
    for (float sample : interleave(sound))
        put(std::size_t(std::lrint(std::clamp(sample * kFullScale16, -kFullScale16, kFullScale16 - 1))), 2);
    return wav;
}

// A peak of 0.5 is about -6 dB, so the gain is about -14 dB, or 0.2, and the peak lands at 0.1.
// For silence the floor in `toDecibels` keeps the gain finite.
double gainForHeadroom(float peak) {
    return toGain(kHeadroom - toDecibels(peak));
}

} // namespace

std::string SoundStudio::transcribe(std::string_view abc) const {
    engine::writeFile(folder_ / "score.abc", abc);
    const std::string printed = kAbc2midi.run({"score.abc", "-o", "score.mid"}, folder_.path());
    refuseComplaints(kAbc2midi, printed, {" abc2midi", "writing MIDI file"});
    // The MIDI file is read only if the program said that it wrote one.
    if (printed.find("writing MIDI file") == std::string::npos)
        throw engine::Error("there is no tune: a score opens with X:1");
    return engine::readFile(folder_ / "score.mid");
}

Samples SoundStudio::play(std::string_view midi, Preset preset) const {
    if (!std::filesystem::exists(kSoundfont))
        throw engine::Error("{} is missing; it comes with the package musescore-general-soundfont-small", kSoundfont);

    // Loaded by a command, and told not to reset, the soundfont unpacks only the samples of this one preset: a tenth
    // of a second where naming it on the command line takes several.
    std::string commands = fmt::format("load {} 0\n", kSoundfont);
    // Every channel gets the preset, so it does not matter which of them the notes are on.
    for (int channel = 0; channel < kMidiChannels; ++channel)
        commands += fmt::format("select {} 1 {} {}\n", channel, preset.bank, preset.program);
    engine::writeFile(folder_ / "commands.txt", commands);
    engine::writeFile(folder_ / "voice.mid", midi);

    // Reverb (-R) and chorus (-C) are off, which leaves the sound dry for the effects that come
    // later. The player must not reset the synth, or the presets selected in commands.txt would be
    // lost.
    const std::string arguments =
        fmt::format("-n -i -q -R 0 -C 0 -g 1 -f commands.txt -o synth.default-soundfont= -o player.reset-synth=0 "
                    "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -r {} -T raw -O float -F out voice.mid",
                    kSampleRate);
    refuseComplaints(kFluidsynth, kFluidsynth.run(words(arguments), folder_.path()), {"loaded SoundFont"});
    Stereo sound = deinterleave(readRaw<float>(folder_ / "out"));
    // Folds the two channels into one by plain addition, without halving: a sound equal on both
    // sides comes out twice as strong.
    addTo(sound.left, sound.right);
    return std::move(sound.left);
}

Samples SoundStudio::synthesize(std::string_view waves) const {
    const auto count = std::ranges::count_if(words(waves), isWave);
    if (count == 0)
        throw engine::Error("\"{}\" names no wave", waves);
    // Each wave gets a channel of its own, and "channels 1" then mixes them: "sine 440 square 220"
    // is made on two. sox generates at 176400 Hz and converts to the normal rate on output.
    return runSox(fmt::format("-r {} -c {} -n", kSampleRate * kOversampling, count), 1,
                  fmt::format("synth {} gain {} channels 1", waves, kHeadroom));
}

Samples SoundStudio::process(Samples samples, std::string_view effects) const {
    // Without effects the samples keep their level. With effects the gain applied below is not
    // undone, so the result's level depends on the chain.
    if (effects.empty())
        return samples;
    amplify(samples, gainForHeadroom(peakOf(samples)));
    writeRaw(folder_ / "in", samples);
    return runSox(fmt::format("-t f32 -r {} -c 1 in", kSampleRate), 1, effects);
}

Stereo SoundStudio::process(Stereo sound, std::string_view effects) const {
    // One gain for both channels keeps the balance between them. It must be remembered, because
    // after the effects the peak no longer tells what it was.
    const double gain = gainForHeadroom(sound.peak());
    sound.amplify(gain);
    writeRaw(folder_ / "in", interleave(sound));
    sound = deinterleave(runSox(fmt::format("-t f32 -r {} -c 2 in", kSampleRate), 2, effects));
    // Undoes only the headroom; a change of level made by the effects themselves remains.
    sound.amplify(1 / gain);
    return sound;
}

std::string SoundStudio::encode(const Stereo& sound) const {
    engine::writeFile(folder_ / "sound.wav", toWav(sound));
    // With --quiet lame has nothing to say when all is well, so no line counts as harmless.
    refuseComplaints(kLame, kLame.run(words("--quiet --noreplaygain -V 3 sound.wav sound.mp3"), folder_.path()));
    return engine::readFile(folder_ / "sound.mp3");
}

Stereo SoundStudio::decode(std::string_view mp3) const {
    engine::writeFile(folder_ / "sound.mp3", mp3);
    // With -t the decoded file has no WAV header, so it can be read as bare 16-bit samples.
    refuseComplaints(kLame, kLame.run(words("--quiet --decode -t sound.mp3 out"), folder_.path()));
    Stereo sound = deinterleave(readRaw<std::int16_t>(folder_ / "out"));
    // The reverse of the scaling in `toWav`: -32768 becomes -1.
    sound.amplify(1 / kFullScale16);
    return sound;
}

Samples SoundStudio::runSox(std::string_view input, int outputChannels, std::string_view effects) const {
    // Done here because both `synthesize` and `process` pass through, and sox would not report it.
    refuseBrokenSweeps(effects);
    // -R gives the same noise every time. Until it has met an effect it knows, sox takes words for file names, so a
    // harmless one goes first.
    const std::string arguments =
        fmt::format("-R -D {} -t f32 -r {} -c {} out vol 1 {}", input, kSampleRate, outputChannels, effects);
    refuseComplaints(kSox, kSox.run(words(arguments), folder_.path()));
    return readRaw<float>(folder_ / "out");
}

} // namespace bake::audio
