/*
 * Runs the planning steps one after another on the same plan, handing the studio or the label
 * typeface to those that take it.
 */
#include "bake/steps/Steps.h"

#include "bake/audio/Sounds.h"
#include "bake/diary/Diary.h"
#include "bake/figures/Figures.h"
#include "bake/fonts/Fonts.h"
#include "bake/layouts/Layouts.h"
#include "bake/particles/Particles.h"
#include "bake/pictures/Pictures.h"
#include "bake/tables/Tables.h"

namespace bake {

void planEverything(Plan& plan, Studio& studio, const std::filesystem::path& labelFont) {
    // Loaded once for the three steps that take it; shared ownership lets it outlast this call.
    const auto labelTypeface = std::make_shared<const Typeface>(labelFont);
    audio::planSounds(plan);
    planLabelFont(plan, labelFont);
    planBitmapFonts(plan, studio);
    planFigures(plan, studio);
    planLayouts(plan, labelTypeface);
    planDiary(plan, studio, labelTypeface);
    planParticles(plan);
    planTables(plan, labelTypeface);
    planPictures(plan, studio);
}

} // namespace bake
