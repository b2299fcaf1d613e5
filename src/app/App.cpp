#include "app/App.h"

#include "app/views/LoadingScene.h"
#include "app/views/WelcomeScene.h"

namespace tarnvale {

App::App() {
    screens_.add<LoadingScene>(kLoadingScene);

    Director::current().replaceSceneWith(create<WelcomeScene>());
}

} // namespace tarnvale
