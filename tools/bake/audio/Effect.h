// A sound effect is written as a recipe in JSON: layers of synthesized waves and short phrases, in a room.
#pragma once

#include "bake/audio/Sound.h"
#include "engine/system/Document.h"

namespace bake::audio {

class SoundLibrary;
class SoundStudio;

/// Throws `engine::Error`.
Take renderEffect(const engine::Json& recipe, const SoundLibrary& library, const SoundStudio& studio);

} // namespace bake::audio
