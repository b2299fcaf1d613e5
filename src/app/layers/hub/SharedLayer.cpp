/*
 * Shows a panel with one share button per entry of a table, each passing its kind to the platform
 * bridge together with the same success callback. A touch shield and a dark shade cover the page
 * below, and closing the panel refreshes the hub or layer it was opened on.
 */
#include "app/layers/hub/SharedLayer.h"

#include "app/common/Hub.h"
#include "app/common/Purchases.h"
#include "native/platform/PlatformBridge.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr Color kShade = kBlack.withAlpha(180);

constexpr std::pair<std::string_view, ShareKind> kShareButtons[] = {
    {"shared_qq", ShareKind::Qq},
    {"shared_weixin", ShareKind::Friend},
    {"shared_timeline", ShareKind::Timeline},
};

} // namespace

SharedLayer::SharedLayer() : LayerObj(kShade) {}

void SharedLayer::onCreate() {
    shieldTouches();
    const auto layout = loadLayout("resources/csb/SharedLayer.csb");
    layout->setZ(kLayoutZ);
    const auto panel = layout->require("UI_activity_bg");

    for (const auto& [name, kind] : kShareButtons)
        onTap(panel->require(name), kButtonPress,
              [kind = kind] { PlatformBridge::getInstance().shareMethod(kind, sharedSuccess); });

    panel->require<Button>("Button")->onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began)
            playSound(KSOUND::PUT);
        else if (phase == TouchPhase::Ended)
            close();
    });
}

void SharedLayer::close() {
    // Taken before the panel leaves the tree, since it is the host that must redraw its values. A
    // host that is neither a hub nor a layer is left as it is.
    const Handle<Node> host = parent();
    if (const auto hub = host.as<Hub>())
        hub->updateValue();
    else if (const auto page = host.as<LayerObj>())
        page->updateValue();
    removeFromParent();
}

} // namespace tarnvale
