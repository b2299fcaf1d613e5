// Keeps a crowd readable: comrades spread over the depth of the ground, and form ranks when that is used up.
#pragma once

#include "native/battle/model/Unit.h"

#include <span>

namespace tarnvale::battle {

/// Amends where the units of one side's line mean to go in this step. Only near neighbours are looked at, which is
/// enough to loosen a crowd and keeps the cost linear.
void spreadOut(std::span<Unit* const> line);

} // namespace tarnvale::battle
