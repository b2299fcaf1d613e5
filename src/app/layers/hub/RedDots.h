// The red dots on the hub's buttons.
#pragma once

#include "engine/scene/Node.h"

namespace tarnvale {

/// The rewards that wait in the reward centre.
int pendingRewards();

/// Shows the dot of each of the hub's buttons behind which something waits, and hides the others. The mail's dot does
/// not follow from the save, and is left alone.
void showRedDots(const engine::Node& layout);

} // namespace tarnvale
