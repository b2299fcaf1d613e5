#include "app/layers/opening/LoginTalkActFourLayer.h"

#include "app/common/WidgetEventObj.h"
#include "app/objects/opening/Blinking.h"

namespace tarnvale {

void LoginTalkActFourLayer::onCreate() {
    loadLayout("resources/csb/LoginTalkRunLayer.csb");
    require("killer")->setVisible(true);
    WidgetEventObj::registerSingleEvent(*this, {.ScaleState = false, .endCall = [this](const Touch&) { tapped(); }});
}

void LoginTalkActFourLayer::tapped() {
    if (stage_ == Stage::Shown)
        return sendEvent(Observer::loginLayer_actFourFinish);
    if (std::exchange(stage_, Stage::Unfolding) == Stage::Unfolding)
        return;

    const Action beat = act::delay(0.5s);
    const Action wait = act::call([this] {
        startBlinking(*require("continue"));
        stage_ = Stage::Shown;
    });
    run(act::sequence({reveal("find"), beat, reveal("run"), beat, reveal("run_1"), beat, reveal("play"), wait}));
}

Action LoginTalkActFourLayer::reveal(std::string_view picture) const {
    return act::call([node = require(picture)] { node->setVisible(true); });
}

} // namespace tarnvale
