/*
 * Loads the about page, writes the version from DCommon into its label after a "v", and shields
 * the touches.
 */
#include "app/layers/hub/AboutLayer.h"

#include "native/platform/DCommon.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;

} // namespace

void AboutLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/AboutLayer.csb");
    layout->setZ(kLayoutZ);
    layout->require<Label>("settings_bg/version")->setText("v" + DCommon::getVersion());
    shieldTouches();
}

} // namespace tarnvale
