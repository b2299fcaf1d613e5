#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

/// The treasure draws, the garden and the trials.
void registerModesScreens(ScreenRegistry& screens);

} // namespace tarnvale
