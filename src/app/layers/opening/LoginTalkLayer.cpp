/*
 * Runs the opening as a chain of events: an act sends its end, `ListenEvent` picks the next act,
 * and `changeAct` takes the old one off, puts the new one on and listens to it. The handle of an
 * act is kept for the step that will remove it.
 */
#include "app/layers/opening/LoginTalkLayer.h"

#include "app/common/Screens.h"
#include "app/layers/opening/Barrage1Layer.h"
#include "app/layers/opening/ComicLayer.h"
#include "app/layers/opening/LoginTalkActFiveLayer.h"
#include "app/layers/opening/LoginTalkActFourLayer.h"
#include "app/layers/opening/LoginTalkActOneLayer.h"
#include "app/objects/opening/OpeningTalk.h"

namespace tarnvale {
namespace {

constexpr Seconds kMockLoadingTime = 4.1s;

} // namespace

void LoginTalkLayer::onCreate() {
    ActOne();
}

void LoginTalkLayer::ListenEvent(Observer id, const std::any&) {
    switch (id) {
    case Observer::loginLayer_actOneFinish: return ActTwo();
    case Observer::loginLayer_barrageEnd: return ActThree();
    case Observer::loginLayer_cartoonEnd: return ActFour();
    case Observer::loginLayer_actFourFinish: return ActFive();
    case Observer::loginLayer_actFiveFinish: return ActSix();
    default: return;
    }
}

void LoginTalkLayer::ActOne() {
    actOneLayer_ = changeAct(nullptr, create<LoginTalkActOneLayer>());
}

void LoginTalkLayer::ActTwo() {
    LoadingScene_ = changeAct(actOneLayer_, makeScreen(kLoadingScene, {.time = kMockLoadingTime}));
    // This goes over the loading screen, which stays until `ActThree`. No handle to it is kept, so
    // no later act takes it off.
    add<Barrage1Layer>();
}

void LoginTalkLayer::ActThree() {
    // The only sound that has been started so far.
    Audio::current().stopSound(KSOUND::BARRAGE);
    cartoonLayer_ = changeAct(LoadingScene_, create<ComicLayer>());
}

// The story does not come this way: the comic ends with act four's event, and so leads straight to act five.
void LoginTalkLayer::ActFour() {
    actFourLayer_ = changeAct(cartoonLayer_, create<LoginTalkActFourLayer>());
}

void LoginTalkLayer::ActFive() {
    // After the comic `actFourLayer_` is empty, so nothing is removed here; the comic takes itself
    // off once it has sent the event.
    actFiveLayer_ = changeAct(actFourLayer_, create<LoginTalkActFiveLayer>());
}

void LoginTalkLayer::ActSix() {
    changeAct(actFiveLayer_, create<OpeningTalk>());
}

Handle<Node> LoginTalkLayer::changeAct(const Handle<Node>& ended, std::unique_ptr<Node> next) {
    if (ended)
        ended->removeFromParent();
    Handle<Node> started = addChild(std::move(next));
    // An act has to be an `ObserverLayer` as well as a node. Events it sends before this line,
    // while being created or added, do not reach this layer.
    started.as<ObserverLayer>()->addObserver(this);
    return started;
}

} // namespace tarnvale
