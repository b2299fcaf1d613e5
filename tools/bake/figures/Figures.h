#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Studio.h"

namespace bake {

/// The step for `assets/figures`: a skeleton and its sheet for each character and effect, and the portraits that
/// `portraits.json` lists. It also lets any picture hold a posed figure: `<image href="figure:xiaoqiao?anim=walk">`.
void planFigures(Plan& plan, Studio& studio);

} // namespace bake
