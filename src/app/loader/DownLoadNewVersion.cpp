/*
 * Asks the player about the update and then shows how it goes. "Now" either opens an address or
 * replaces the prompt with a progress bar and sends downLoad_start; "later" sends
 * downLoad_success, which the first screen takes as leave to enter the game. From then on the
 * events of Assets drive the display: percentages and resets go to refresh, a failure brings up a
 * notice with a retry, and success removes the layer.
 */
#include "app/loader/DownLoadNewVersion.h"

#include "app/common/AppState.h"
#include "app/common/Ui.h"
#include "app/common/WidgetEventObj.h"
#include "app/loader/Assets.h"
#include "engine/net/Http.h"
#include "native/platform/PlatformBridge.h"

namespace tarnvale {
namespace {

constexpr std::string_view kUnpacking = "解压中";

void onButton(const Node& layer, std::string_view name, std::function<void()> handler) {
    WidgetEventObj::registerSingleEvent(*layer.require(name),
                                        {.endCall = [handler = std::move(handler)](const Touch&) { handler(); }});
}

} // namespace

void DownLoadNewVersion::findNewVersion() {
    // The layout's pictures decode while the background is read.
    Layout::prefetch("resources/csb/DownLoadNewVersion.csb");
    loadOpaquePicture(kBackground);
    promptLayer_ = add<Layout>("resources/csb/DownLoadNewVersion.csb")->require("prompt");
    onButton(*promptLayer_, "later", [this] { sendEvent(Observer::downLoad_success); });
    onButton(*promptLayer_, "now", [this] { updateNow(); });
}

void DownLoadNewVersion::updateNow() {
    // Set by Assets when the offer is a new program: the prompt then stays up and no package is
    // started.
    if (!app().isOpenUrl) {
        // The bar must stand before the event goes out. A package without an address is answered
        // with downLoad_noNetWork within that very call, and the failure notice hides barNum_.
        bornProgress();
        sendEvent(Observer::downLoad_start);
    } else if (http::isWebAddress(app().OpenUrlPath)) {
        PlatformBridge::getInstance().openDownUrl(app().OpenUrlPath);
    }
}

void DownLoadNewVersion::bornProgress() {
    promptLayer_->removeFromParent();
    const auto layout = add<Layout>("resources/csb/DownLoadProgress.csb");
    bar_ = layout->require<ProgressBar>("bar");
    barNum_ = layout->require<Label>("barNum");
    // Kept from the layout, because refresh moves the label for the unpacking text and has to find
    // its way back.
    barCentreX_ = barNum_->position().x;
    refresh(0);
    everyFrame([this](Seconds elapsed) {
        if (startUpCompress_)
            barNum_->setText(dots_.advance(elapsed, kUnpacking));
    });
}

void DownLoadNewVersion::refresh(int percent) {
    // The first package is announced while the prompt is still up.
    if (percent < 0 || !bar_)
        return;
    bar_->setPercent(float(percent));
    // At 40 the label is centred and shows the number; at 100 the download is over, and the frame
    // callback begins to move the dots.
    startUpCompress_ = percent >= 100;
    if (!startUpCompress_) {
        barNum_->setAnchor(kAnchorCentre);
        barNum_->setPosition({barCentreX_, barNum_->position().y});
        barNum_->setText(fmt::format("游戏正在更新...({}%)", percent));
        return;
    }
    // Anchored at its left where the text with all its dots would begin, so that it stands still as they come and go.
    barNum_->setText(std::string(kUnpacking).append(WaitingDots::kMostDots, '.'));
    // Measured with all dots in place: if that text is 200 wide and the centre is at 320, the
    // label begins at 220, whatever number of dots follows.
    const float start = barCentreX_ - barNum_->textSize().width / 2;
    barNum_->setAnchor({0, 0.5f});
    barNum_->setPosition({start, barNum_->position().y});
    barNum_->setText(kUnpacking);
}

void DownLoadNewVersion::bornTryAgain() {
    // Built at the first failure and kept; later failures only show it again.
    if (!failureLayer_) {
        failureLayer_ = add<Layout>("resources/csb/DownLoadFailure.csb");
        onButton(*failureLayer_, "later", [this] { sendEvent(Observer::downLoad_success); });
        onButton(*failureLayer_, "retry", [this] {
            showFailure(false);
            refresh(0);
            // Assets still holds the package that failed, so the retry begins with that one and
            // not with those already installed.
            sendEvent(Observer::downLoad_start);
        });
    }
    showFailure(true);
}

void DownLoadNewVersion::showFailure(bool shown) {
    barNum_->setVisible(!shown);
    failureLayer_->setVisible(shown);
    // Deaf while hidden, so that its buttons take no taps meant for what is in sight.
    failureLayer_->setDeaf(!shown);
}

void DownLoadNewVersion::ListenEvent(Observer id, const std::any& payload) {
    switch (id) {
    // The casts need exactly the types Assets sends, an int here and a Reset below; another type
    // would throw.
    case Observer::downLoad_percent: return refresh(std::any_cast<int>(payload));
    case Observer::downLoad_reset: return refresh(std::any_cast<const Assets::Reset&>(payload).percent);
    case Observer::downLoad_noNetWork: return bornTryAgain();
    case Observer::downLoad_success: return removeFromParent();
    default: return;
    }
}

} // namespace tarnvale
