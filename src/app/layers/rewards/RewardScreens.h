#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

/// Puts the shop, the mailbox and the reward screens into the registry.
void registerRewardScreens(ScreenRegistry& screens);

} // namespace tarnvale
