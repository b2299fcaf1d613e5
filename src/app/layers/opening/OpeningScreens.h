#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

void addOpeningScreens(ScreenRegistry& screens);

} // namespace tarnvale
