/*
 * Ties each key of the screens that close a battle to the class made for it, so a screen can be
 * asked for by key alone.
 */
#include "app/layers/battle/ResultScreens.h"

#include "app/common/Screens.h"
#include "app/layers/battle/GameEndLayer.h"
#include "app/layers/battle/LoseLayer.h"
#include "app/layers/battle/LoseLayerA.h"
#include "app/layers/battle/LotteryLayer.h"
#include "app/layers/battle/ResurgenceLayer.h"
#include "app/layers/battle/WinLayer.h"

namespace tarnvale {

void registerResultScreens(ScreenRegistry& registry) {
    registry.add<LotteryLayer>(kLotteryLayer);
    registry.add<WinLayer>(kWinLayer);
    // `WinLayer` serves two keys, so a change to it shows under both.
    registry.add<WinLayer>(kWinLayerChallenge);
    registry.add<GameEndLayer>(kGameEndLayer);
    registry.add<ResurgenceLayer>(kResurgenceLayer);
    registry.add<LoseLayerA>(kLoseLayerA);
    registry.add<LoseLayer>(kLoseLayer);
}

} // namespace tarnvale
