#pragma once

#include "bake/core/Plan.h"

namespace bake {

/// The step for `assets/particles`: checks each effect and writes its `.plist`.
void planParticles(Plan& plan);

} // namespace bake
