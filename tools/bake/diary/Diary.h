#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Studio.h"
#include "bake/svg/Typeface.h"

namespace bake {

/// The step for the diary's story, `tables/diary/*.json`: gives each page its two layouts, its texts placed on the
/// leaves, and its illustration, drawn from the battlefield's scenery and the cast's figures.
void planDiary(Plan& plan, const Studio& studio, std::shared_ptr<const Typeface> labelTypeface);

} // namespace bake
