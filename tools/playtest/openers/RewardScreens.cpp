#include "app/common/Dialog.h"
#include "app/common/Screens.h"
#include "app/layers/rewards/LoginRewardLayer.h"
#include "playtest/Screens.h"

namespace playtest {

using namespace tarnvale;

Commands rewardScreens() {
    return {
        {"StoreLayer", inFrame(kStoreLayer)},
        {"MailLayer", inFrame(kMailLayer)},
        {"TaskLayer", inFrame(kTaskLayer)},
        {"TrophyLayer", inFrame(kTrophyLayer)},
        {"RewardsAllLayer", [](Session&, Words&) { addScreen(usualHost(), kRewardsAllLayer)->setZ(10); }},
        // No screen of the game opens the older calendar.
        {"LoginRewardLayer", [](Session&, Words&) { usualHost().addChild(create<LoginRewardLayer>(), 10); }},
    };
}

} // namespace playtest
