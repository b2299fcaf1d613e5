// The steps that fill `resources/fonts`.
#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Studio.h"

namespace bake {

/// Copies the font in which every label is drawn.
void planLabelFont(Plan& plan, const std::filesystem::path& file);

/// Makes a `.fnt` and its picture of each file in `assets/fonts`.
void planBitmapFonts(Plan& plan, const Studio& studio);

/// The characters of the bitmap font that is baked as `output`. Throws `engine::Error` if there is no such font.
std::u32string charactersOfBitmapFont(const Plan& plan, const std::string& output);

} // namespace bake
