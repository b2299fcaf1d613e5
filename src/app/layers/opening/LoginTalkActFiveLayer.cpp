/*
 * Shows an eye animation, swaps one picture for another and then draws two lids apart, on a fixed
 * timetable that starts when the layer is created. The steps hang on two timers and on the lower
 * lid's own sequence, whose end sends the closing event. Nothing here reacts to a tap.
 */
#include "app/layers/opening/LoginTalkActFiveLayer.h"

#include "app/common/Hub.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace tarnvale {
namespace {

constexpr int kEyePictures = 4;
constexpr Seconds kEyePictureTime = 0.05s;
constexpr Seconds kGlimpse = kEyePictures * kEyePictureTime;
constexpr Seconds kBlink = 0.2s;
constexpr Seconds kOpening = 0.75s;

} // namespace

void LoginTalkActFiveLayer::onCreate() {
    // The sheet, the camp's background and the layout's pictures decode side by side.
    TextureCache::current().prefetch("resources/UI/UI_loginTalk.png");
    TextureCache::current().prefetch(kHubBackground);
    Layout::prefetch("resources/csb/LoginTalkEyeLayer.csb");
    SpriteFrameCache::current().addSheet("resources/UI/UI_loginTalk.plist");
    loadOpaquePicture(kHubBackground);
    loadLayout("resources/csb/LoginTalkEyeLayer.csb");

    // The names run from loginTalk_eye1.png to loginTalk_eye4.png. Four pictures of 0.05s make the
    // 0.2s of `kGlimpse`, so the glimpse goes just as the animation has run through.
    std::vector<std::string> pictures;
    for (int number = 1; number <= kEyePictures; ++number)
        pictures.push_back(fmt::format("loginTalk_eye{}.png", number));
    require("eye")->run(act::animate(pictures, kEyePictureTime));

    after(kGlimpse, [this] {
        require("glimpse")->removeFromParent();
        require("waking")->setVisible(true);
    });
    // Both timers count from now, so the lids start at 0.2s + 0.2s = 0.4s and the event follows at
    // about 1.15s.
    after(kGlimpse + kBlink, [this] { openLids(); });
}

void LoginTalkActFiveLayer::openLids() {
    const float far = visibleSize().width;
    const auto finish = act::call([this] { sendEvent(Observer::loginLayer_actFiveFinish); });
    require("upperLid")->run(act::moveBy(kOpening, {0, far}, Ease::In));
    // Both lids take `kOpening`, so one event at the end of the lower lid's move stands for the
    // pair.
    require("lowerLid")->run(act::sequence({act::moveBy(kOpening, {0, -far}, Ease::In), finish}));
}

} // namespace tarnvale
