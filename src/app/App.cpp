#include "app/App.h"

#include "app/layers/hub/SettingsLayer.h"
#include "app/layers/opening/OpeningScreens.h"
#include "app/loader/DownLoadLayer.h"
#include "app/views/ChallengeScene.h"
#include "app/views/CombatScene.h"
#include "app/views/GameMainScene.h"
#include "app/views/LoadingScene.h"

namespace tarnvale {

App::App(const UpdateSettings& updates) {
    registerSettingsScreens(screens_);
    screens_.add<LoadingScene>(kLoadingScene);
    registerOpeningScreens(screens_);
    screens_.add<GameMainScene>(kGameMainScene);
    screens_.add<CombatScene>(kCombatScene);
    screens_.add<ChallengeScene>(kChallengeScene);

    Director::current().replaceSceneWith(create<DownLoadLayer>(updates));
}

} // namespace tarnvale
