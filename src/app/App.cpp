#include "app/App.h"

#include "app/layers/hub/SettingsLayer.h"
#include "app/loader/DownLoadLayer.h"
#include "app/views/LoadingScene.h"

namespace tarnvale {

App::App(const UpdateSettings& updates) {
    screens_.add<LoadingScene>(kLoadingScene);
    registerSettingsScreens(screens_);

    Director::current().replaceSceneWith(create<DownLoadLayer>(updates));
}

} // namespace tarnvale
