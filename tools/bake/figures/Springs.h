#pragma once

#include "bake/figures/Description.h"

namespace bake {

/// Lets capes, hair, ears and plumes trail behind the body: simulates each bone that has a `spring` through every
/// animation of `skeleton`, and writes the swing into its keys, so that the game pays nothing for it.
void addSprings(const Description& figure, engine::Json& skeleton);

} // namespace bake
