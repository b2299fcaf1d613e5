/*
 * Opens the layers of the opening, which take no arguments. Two templates make a command from a
 * layer's type: one gives the layer the whole screen, the other lays it over what is shown.
 */
#include "app/layers/opening/Barrage1Layer.h"
#include "app/layers/opening/BarrageLayer.h"
#include "app/layers/opening/ComicLayer.h"
#include "app/layers/opening/LoginTalkActFiveLayer.h"
#include "app/layers/opening/LoginTalkActFourLayer.h"
#include "app/layers/opening/LoginTalkActOneLayer.h"
#include "app/layers/opening/LoginTalkLayer.h"
#include "app/objects/opening/OpeningTalk.h"
#include "playtest/Screens.h"

namespace playtest {
namespace {

using namespace tarnvale;

template <class Act>
void alone(Session&, Words&) {
    // The scene shown until now is replaced, so nothing of it remains beneath the act.
    Director::current().replaceSceneWith(create<Act>());
}

template <class Overlay>
void onTop(Session&, Words&) {
    // The running scene stays, so what lies beneath depends on the commands given before.
    runningScene().add<Overlay>();
}

} // namespace

Commands openingScreens() {
    return {
        {"LoginTalkLayer", alone<LoginTalkLayer>},
        {"LoginTalkActOneLayer", alone<LoginTalkActOneLayer>},
        {"ComicLayer", alone<ComicLayer>},
        {"LoginTalkActFourLayer", alone<LoginTalkActFourLayer>},
        {"LoginTalkActFiveLayer", alone<LoginTalkActFiveLayer>},
        {"OpeningTalk", alone<OpeningTalk>},
        {"Barrage1Layer", onTop<Barrage1Layer>},
        {"BarrageLayer", onTop<BarrageLayer>},
    };
}

} // namespace playtest
