/*
 * Opens the settings and the small layers around them, each over the host it needs: the frame, the
 * running scene or the usual host.
 */
#include "app/common/Dialog.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/layers/hub/AboutLayer.h"
#include "app/layers/hub/PlayMethodLayer.h"
#include "app/layers/hub/SharedLayer.h"
#include "playtest/Screens.h"

namespace playtest {

using namespace tarnvale;

Commands settingsScreens() {
    return {
        {"SettingsLayer", inFrame(kSettingsLayer)},
        {"AboutLayer",
         [](Session&, Words&) {
             // The settings page goes into the frame first, so that it lies beneath the layer
             // added here.
             TitleBgLayer::open(usualHost(), makeScreen(kSettingsLayer))->addLayer(create<AboutLayer>());
         }},
        {"PlayMethodLayer", [](Session&, Words&) { runningScene().add<PlayMethodLayer>(); }},
        {"SharedLayer", [](Session&, Words&) { usualHost().addChild(create<SharedLayer>(), Dialog::kZ); }},
    };
}

} // namespace playtest
