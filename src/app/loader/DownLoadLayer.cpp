/*
 * Opens the game: it starts the version check, shows a waiting text while the answer is out, and
 * then goes to the update prompt or into the game. Assets, owned here, reports back through
 * ListenEvent. When there is something to fetch, the prompt is linked with Assets in both
 * directions and with this layer, which still drives the downloads frame by frame.
 */
#include "app/loader/DownLoadLayer.h"

#include "app/common/AppState.h"
#include "app/common/Ui.h"
#include "app/loader/DownLoadNewVersion.h"
#include "app/loader/InstalledContent.h"
#include "app/views/WelcomeScene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace tarnvale {
namespace {

void preloadAudio() {
    using namespace KMUNSIC;
    using namespace KSOUND;
    for (const auto music : {KHOME, COMBATWIN, COMBATBG1, COMBATBG2, COMBATBG3, VICTORY, REPETITION, SUCCEED})
        Audio::current().preloadMusic(music);
    for (const auto sound : {AFFIRM,     BACK,          CORPSCG,      FAILURE,    GEM,        GET,     NO,
                             PUT,        UPGRADE,       BUTTONNORMAL, FIREWORKS,  DROPDOWN,   THROUGH, PLANT1,
                             PLANT2,     PLANT3,        GKA002_2_1,   GKA005_1_1, GKA005_3_2, GUANYU,  ZHANGFEI,
                             ZHUGELIANG, SUNSHANGXIANG, ZHOUYU,       ZHENFU,     ZHANGLIAO,  SIMAYI,  NVWANG})
        Audio::current().preloadSound(sound);
}

} // namespace

void DownLoadLayer::onCreate() {
    // Sixteen bits a pixel, half of what eight bits a channel would take. It is set before the
    // first sheet is added.
    TextureCache::current().setDefaultFormat(PixelFormat::RGBA4444);
    SpriteFrameCache::current().addSheet("resources/UI/UI_DownLoad.plist");
}

void DownLoadLayer::onEnter() {
    // Must come before checkUpdate, which may answer within the call and clear the flag; set
    // afterwards, it would bring up the check screen although the game is already being entered.
    startCheck_ = true;
    asserts_.addObserver(this);
    asserts_.checkUpdate();
    // With no server to ask the answer is already here, and the picture need not be loaded.
    if (startCheck_)
        showCheck();
}

void DownLoadLayer::showCheck() {
    // The layout's pictures decode while the background is read.
    Layout::prefetch("resources/csb/DownLoadLayer.csb");
    loadOpaquePicture(DownLoadNewVersion::kBackground);
    checkLayer_ = add<Layout>("resources/csb/DownLoadLayer.csb");
    label_ = checkLayer_->require<Label>("checkText");
    everyFrame([this](Seconds elapsed) {
        // This callback outlives the check screen, because poll must go on during the downloads.
        // The flag keeps it from touching the label once that screen is removed.
        if (startCheck_)
            label_->setText(dots_.advance(elapsed, checkText_));
        asserts_.poll(elapsed);
    });
}

// Success arrives when there is nothing to offer, when the player chooses "later" and when the
// last package is installed; each time the way leads into the game. The payload of
// downLoad_isNeedDownLoad must be a bool, or the cast throws.
void DownLoadLayer::ListenEvent(Observer id, const std::any& payload) {
    if (id == Observer::downLoad_isNeedDownLoad)
        downLoad(std::any_cast<bool>(payload));
    else if (id == Observer::downLoad_success)
        downLoad(false);
}

void DownLoadLayer::downLoad(bool needDownload) {
    startCheck_ = false;
    if (!needDownload)
        return EnterGame();

    checkLayer_->removeFromParent();
    const auto prompt = add<DownLoadNewVersion>();
    // The links are made before downLoadRes, which sends its first event at once. From the prompt,
    // downLoad_start is meant for Assets and downLoad_success for this layer.
    asserts_.addObserver(prompt);
    prompt->addObserver(&asserts_);
    prompt->addObserver(this);
    asserts_.downLoadRes();
}

void DownLoadLayer::EnterGame() {
    if (InstalledContent::current().hasChanged()) {
        // The game comes by here again, with nothing left in memory of the old content and no server to ask.
        app().reloading = true;
        Director::current().replaceScene(create<Scene>());
        return;
    }
    // Reached only when no restart is due, so the sounds are not loaded just before the scene is
    // thrown away.
    preloadAudio();
    Director::current().replaceSceneWith(create<WelcomeScene>());
}

} // namespace tarnvale
