/*
 * Holds one enlarged picture until a tap, then puts it in its place and reveals four more at
 * intervals. `stage_` decides what a tap does: it starts the unfolding, is ignored, or sends the
 * event that ends the act.
 */
#include "app/layers/opening/LoginTalkActFourLayer.h"

#include "app/common/WidgetEventObj.h"
#include "app/objects/opening/Blinking.h"

namespace tarnvale {
namespace {

/// The first panel waits this large in the middle of the page, and goes to its place when the chase unfolds.
constexpr float kWaitingScale = 1.6f;
constexpr Seconds kToPlace = 0.2s;

} // namespace

void LoginTalkActFourLayer::onCreate() {
    loadLayout("resources/csb/LoginTalkRunLayer.csb");
    const auto killer = require("killer");
    killer->setVisible(true);
    // The place has to be saved before the next line overwrites it; `tapped` sends the picture
    // back there.
    killerPost_ = killer->position();
    killer->setPosition(killer->parent()->contentSize().centre());
    killer->setScale(kWaitingScale);
    startBlinking(*require("begin"));
    WidgetEventObj::registerSingleEvent(*this, {.ScaleState = false, .endCall = [this](const Touch&) { tapped(); }});
}

void LoginTalkActFourLayer::tapped() {
    if (stage_ == Stage::Shown)
        return sendEvent(Observer::loginLayer_actFourFinish);
    // The first tap gets `Waiting` back and goes on. A tap during the unfolding gets `Unfolding`
    // back and stops here, so the sequence is not started twice.
    if (std::exchange(stage_, Stage::Unfolding) == Stage::Unfolding)
        return;

    const auto begin = require("begin");
    begin->stopAllActions();
    begin->setVisible(false);
    require("killer")->run(act::spawn({act::moveTo(kToPlace, killerPost_), act::scaleTo(kToPlace, 1)}));

    const Action beat = act::delay(0.5s);
    const Action wait = act::call([this] {
        startBlinking(*require("continue"));
        stage_ = Stage::Shown;
    });
    // The pictures appear at 0s, 0.5s, 1s and 1.5s, and `wait` follows the last at once, so a tap
    // counts again from about 1.5s.
    run(act::sequence({reveal("find"), beat, reveal("run"), beat, reveal("run_1"), beat, reveal("play"), wait}));
}

Action LoginTalkActFourLayer::reveal(std::string_view picture) const {
    return act::call([node = require(picture)] { node->setVisible(true); });
}

} // namespace tarnvale
