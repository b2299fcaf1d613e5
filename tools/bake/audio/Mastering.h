// The last step for every sound: cut to length, level, encode, and judge what a player will decode.
#pragma once

#include "bake/audio/Sound.h"

#include <string>

namespace bake::audio {

class SoundStudio;

/// The MP3 of a take. Throws `engine::Error` if it fails `Measurement::check`.
std::string master(Take take, const SoundStudio& studio);

} // namespace bake::audio
