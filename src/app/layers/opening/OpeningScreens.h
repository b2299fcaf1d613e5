/*
 * Declares the call that adds the opening story's screen to a registry.
 */
#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

void registerOpeningScreens(ScreenRegistry& screens);

} // namespace tarnvale
