#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Studio.h"

namespace bake {

/// Lets every step list its jobs. `studio` must last until they have run.
void planEverything(Plan& plan, Studio& studio, const std::filesystem::path& labelFont);

} // namespace bake
