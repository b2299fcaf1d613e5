#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

/// Puts the diary's front page, the story of a level and the close of chapter two into the registry.
void registerDiaryScreens(ScreenRegistry& screens);

} // namespace tarnvale
