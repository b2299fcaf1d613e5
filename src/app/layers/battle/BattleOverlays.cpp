/*
 * Registers the dialogue and pause layers under their screen names, so that they can be made by
 * name.
 */
#include "app/layers/battle/BattleOverlays.h"

#include "app/common/Screens.h"
#include "app/layers/battle/PauseLayer.h"
#include "app/layers/battle/StoryLayer.h"

namespace tarnvale {

void registerBattleOverlays(ScreenRegistry& screens) {
    screens.add<StoryLayer>(kStoryLayer);
    screens.add<PauseLayer>(kPauseLayer);
}

} // namespace tarnvale
