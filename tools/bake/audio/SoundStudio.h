#pragma once

#include "bake/audio/Sound.h"
#include "engine/system/TemporaryFolder.h"

#include <string>
#include <string_view>

namespace bake::audio {

/// Which of a soundfont's instruments plays.
struct Preset {
    int bank = 0;
    int program = 0;
};

/// The programs that make sound, and a scratch folder for them; each thread needs its own. Several of them report
/// trouble and then succeed, so anything unexpected that one prints is thrown as an `engine::Error`.
class SoundStudio {
public:
    /// ABC notation as a MIDI file.
    std::string transcribe(std::string_view abc) const;
    /// A MIDI file, all of whose channels play `preset`.
    Samples play(std::string_view midi, Preset preset) const;
    /// From the arguments of sox's `synth` effect. Several waves sound together.
    Samples synthesize(std::string_view waves) const;
    /// Through a chain of sox effects, which gets the sound with its peak at -20 dB.
    Samples process(Samples samples, std::string_view effects) const;
    /// The same for two channels, but the level is put back afterwards.
    Stereo process(Stereo sound, std::string_view effects) const;

    /// As an MP3 with the tag that lets a player loop it without a gap.
    std::string encode(const Stereo& sound) const;
    Stereo decode(std::string_view mp3) const;

private:
    /// From the file "in" to the file "out" in the scratch folder, or from nothing if `input` says "-n".
    Samples runSox(std::string_view input, int outputChannels, std::string_view effects) const;

    engine::TemporaryFolder folder_;
};

} // namespace bake::audio
