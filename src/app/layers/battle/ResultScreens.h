#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

/// Puts the screens that end a battle into the registry.
void registerResultScreens(ScreenRegistry& registry);

} // namespace tarnvale
