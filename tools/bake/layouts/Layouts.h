#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Typeface.h"

namespace bake {

/// The step for `assets/layouts`: works the styles and includes into each layout, checks it and writes its `.csb`.
void planLayouts(Plan& plan, std::shared_ptr<const Typeface> labelTypeface);

} // namespace bake
