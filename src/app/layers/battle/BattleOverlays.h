#pragma once

#include "app/common/ScreenRegistry.h"

namespace tarnvale {

/// The dialogue and the pause, which stand over a battle.
void registerBattleOverlays(ScreenRegistry& screens);

} // namespace tarnvale
