#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

/// Puts the screens of the hero's development into the registry.
void registerHeroScreens(ScreenRegistry& screens);

} // namespace tarnvale
