/*
 * Opens the reward, shop and mail screens in one of two ways: as a page through inFrame(), or as
 * an overlay added directly to the usual host at depth 10.
 */
#include "app/common/Dialog.h"
#include "app/common/Screens.h"
#include "app/layers/rewards/LoginRewardLayer.h"
#include "playtest/Screens.h"

namespace playtest {

using namespace tarnvale;

namespace {

/// The hub's overlays lie over it, at its depth for them.
Command overHub(ScreenId<LayerObj> overlay) {
    // The lambda keeps a copy of the screen's id and makes the screen when the command runs, so
    // each use gets a new one and building the table creates none.
    return [overlay](Session&, Words&) { usualHost().addChild(makeScreen(overlay), 10); };
}

} // namespace

// An entry for a screen that needs arguments cannot use either helper and needs a lambda of its
// own, as the last one has.
Commands rewardScreens() {
    return {
        {"StoreLayer", inFrame(kStoreLayer)},
        {"MailLayer", inFrame(kMailLayer)},
        {"TaskLayer", inFrame(kTaskLayer)},
        {"TrophyLayer", inFrame(kTrophyLayer)},
        {"VitvlityKingLayer", inFrame(kVitvlityKingLayer)},
        {"VIP1Layer", inFrame(kVIP1Layer)},
        {"ActivityLayer", overHub(kActivityLayer)},
        {"ActivityLayer1", overHub(kActivityLayer1)},
        {"ActivityLayer2", overHub(kActivityLayer2)},
        {"ActivityLayer3", overHub(kActivityLayer3)},
        {"ActivityLayer5", overHub(kActivityLayer5)},
        {"ActivityLayer6", overHub(kActivityLayer6)},
        {"ContinuousLogLayer", overHub(kContinuousLogLayer)},
        {"RewardsAllLayer", overHub(kRewardsAllLayer)},
        // No screen of the game opens the older calendar.
        {"LoginRewardLayer", [](Session&, Words&) { usualHost().addChild(create<LoginRewardLayer>(), 10); }},
    };
}

} // namespace playtest
