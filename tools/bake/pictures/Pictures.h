#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Studio.h"

namespace bake {

/// The step for `assets/art`: each SVG, and each row for a template, becomes a picture or a frame of a sheet.
void planPictures(Plan& plan, const Studio& studio);

} // namespace bake
