// The step that turns the scores and recipes under audio/ into MP3s.
#pragma once

#include "bake/core/Plan.h"

namespace bake::audio {

void planSounds(Plan& plan);

/// Decodes the sounds baked into `folder` that have `only` in their source or output, and gives a line of figures
/// for each.
std::string tableOfLevels(const Sources& sources, const std::filesystem::path& folder, std::string_view only);

} // namespace bake::audio
