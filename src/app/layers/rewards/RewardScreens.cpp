/*
 * Enters the shop, the mailbox, the reward centre, the tasks and the trophies in the screen
 * registry, each class under its own constant, and leaves the activity screens to
 * registerActivityScreens, which fills the same registry.
 */
#include "app/layers/rewards/RewardScreens.h"

#include "app/common/Screens.h"
#include "app/layers/rewards/ActivityLayers.h"
#include "app/layers/rewards/ContinuousLogLayer.h"
#include "app/layers/rewards/MailLayer.h"
#include "app/layers/rewards/RewardsAllLayer.h"
#include "app/layers/rewards/StoreLayer.h"
#include "app/layers/rewards/TaskLayer.h"
#include "app/layers/rewards/TrophyLayer.h"

namespace tarnvale {

void registerRewardScreens(ScreenRegistry& screens) {
    screens.add<StoreLayer>(kStoreLayer);
    registerActivityScreens(screens);
    screens.add<ContinuousLogLayer>(kContinuousLogLayer);
    screens.add<MailLayer>(kMailLayer);
    screens.add<RewardsAllLayer>(kRewardsAllLayer);
    screens.add<TaskLayer>(kTaskLayer);
    screens.add<TrophyLayer>(kTrophyLayer);
}

} // namespace tarnvale
