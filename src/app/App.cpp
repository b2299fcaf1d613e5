/*
 * Fills the registry with every screen and then asks the director for the first scene, the one
 * that handles updates. The constructor does nothing else: the tables, the state, the heroes and
 * the registry are members, and so are already built, in the order of their declaration, when its
 * body runs.
 */
#include "app/App.h"

#include "app/layers/battle/BattleOverlays.h"
#include "app/layers/battle/ResultScreens.h"
#include "app/layers/diary/DiaryScreens.h"
#include "app/layers/gear/GearScreens.h"
#include "app/layers/guide/NewbieGuideLayer.h"
#include "app/layers/hero/HeroScreens.h"
#include "app/layers/hub/SettingsLayer.h"
#include "app/layers/modes/ModesScreens.h"
#include "app/layers/opening/OpeningScreens.h"
#include "app/layers/rewards/RewardScreens.h"
#include "app/loader/DownLoadLayer.h"
#include "app/views/ChallengeScene.h"
#include "app/views/CombatScene.h"
#include "app/views/GameMainScene.h"
#include "app/views/LoadingScene.h"

namespace tarnvale {

App::App(const UpdateSettings& updates) {
    registerSettingsScreens(screens_);
    registerDiaryScreens(screens_);
    screens_.add<LoadingScene>(kLoadingScene);
    registerOpeningScreens(screens_);
    registerResultScreens(screens_);
    registerGearScreens(screens_);
    registerModesScreens(screens_);
    registerRewardScreens(screens_);
    registerHeroScreens(screens_);
    screens_.add<GameMainScene>(kGameMainScene);
    registerBattleOverlays(screens_);
    screens_.add<CombatScene>(kCombatScene);
    screens_.add<ChallengeScene>(kChallengeScene);
    screens_.add<NewbieGuideLayer>(kNewbieGuideLayer);

    // This comes last, so that the registry is complete before any scene is asked for. The update
    // settings go to this scene alone; `App` keeps no copy.
    Director::current().replaceSceneWith(create<DownLoadLayer>(updates));
}

} // namespace tarnvale
