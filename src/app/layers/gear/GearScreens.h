#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

/// Puts the equipment and gem screens into the registry.
void registerGearScreens(ScreenRegistry& screens);

} // namespace tarnvale
