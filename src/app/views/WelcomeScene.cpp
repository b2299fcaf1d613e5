#include "app/views/WelcomeScene.h"

#include "app/common/Hub.h"
#include "app/common/Screens.h"
#include "app/common/Version.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "native/db/DCupTaskManager.h"
#include "native/platform/DCommon.h"

namespace tarnvale {
namespace {

/// The room of the opening's first act.
constexpr std::string_view kOpeningRoom = "resources/UI/loginTalk_room.png";
constexpr std::string_view kOpeningSheets[] = {"resources/UI/UI_loginTalk", "resources/UI/UI_DownLoad"};

} // namespace

void WelcomeScene::prefetch() {
    if (!isFirst())
        return;
    // The opening's first act, and the camp that it ends in.
    for (const std::string_view picture :
         {std::string_view("resources/UI/UI_loginTalk.png"), kOpeningRoom, kHubBackground})
        TextureCache::current().prefetch(picture);
}

void WelcomeScene::onCreate() {
    DCommon::readVersion();
    log::info("started at {}, version {} (major {}, minor {}, patch {})", Clock::current().unixTime(),
              DCommon::getVersion(), getVersion(1), getVersion(2), getVersion(3));
}

void WelcomeScene::onExit() {
    for (const std::string_view sheet : kOpeningSheets)
        SpriteFrameCache::current().removeSheet(fmt::format("{}.plist", sheet));
    // The opening's pictures are large, and no later screen shows them. Its sprites hold them until the end of this
    // frame.
    Director::current().backstage().after(0s, [] {
        for (const std::string_view sheet : kOpeningSheets)
            TextureCache::current().forget(fmt::format("{}.png", sheet));
        TextureCache::current().forget(kOpeningRoom);
    });
}

void WelcomeScene::EnterGame() {
    db().updateDB();
    if (isFirst()) {
        loadOpaquePicture(kHubBackground);
        createLoginTalk();
        prefs().setInteger(kBattleResultKey, int(BattleResult::None));
    } else {
        Font::current().excuse(player().getPlayerName());
        goToHub();
    }
    Director::current().backstage().after(15min, [] { DCupTaskManager::getInstance().statistics(TaskEvent::Online); });
}

bool WelcomeScene::isFirst() {
    return db().getPlayerData() == nullptr;
}

void WelcomeScene::createLoginTalk() {
    addScreen(*this, kLoginTalkLayer);
}

} // namespace tarnvale
