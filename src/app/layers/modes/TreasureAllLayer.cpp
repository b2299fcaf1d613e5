/*
 * Sets up two chests, each with a ticket count, a blinking light and a tap that opens the matching
 * draw page through the frame. updateValue reads the tickets and the VIP level afresh, so it can
 * be called whenever either changes; the first call comes once all the handles are found.
 */
#include "app/layers/modes/TreasureAllLayer.h"

#include "app/common/NewbieGuideDetection.h"
#include "app/common/TitleBgLayer.h"
#include "app/layers/modes/TreasureDrawPage.h"

#include <algorithm>

namespace tarnvale {
namespace {

constexpr Seconds kBlink = 0.5s;
constexpr Seconds kGuideDelay = 0.1s;
// The chests fill the height between the name and the floor, and grow a little more on a wide screen.
constexpr float kChestScale = 1.15f;
constexpr float kWideChestScale = 1.25f;
constexpr float kWidthPerScale = 1160;

void showLight(Node& light, bool available) {
    // Stops the earlier blink first, since updateValue may run many times: without it the blinks
    // would pile up, and one still running could show a light that was just hidden.
    light.stopAllActions();
    light.setVisible(available);
    if (available)
        light.run(act::forever(act::blink(kBlink, 1)));
}

} // namespace

void TreasureAllLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/TreasureAllLayer.csb");
    choujiang = layout->require("putongchoujiang");
    choujiangAdv = layout->require("gaojichoujiang");
    // Up to a width of 1334 the scale is 1.15, at 1392 it is 1.2, and from 1450 it stays at 1.25.
    const float scale = std::clamp(visibleSize().width / kWidthPerScale, kChestScale, kWideChestScale);
    choujiang->setScale(scale);
    choujiangAdv->setScale(scale);
    choujianglight = choujiang->require("putonglight");
    choujiangAdvLight = choujiangAdv->require("gaojilight");
    choujiangNum = choujiang->require<Label>("num");
    choujiangAdvNum = choujiangAdv->require<Label>("num");
    updateValue();

    onTap(choujiang, kPanelPress, [this] { frame().addLayer(create<TreasureLayer>()); });
    onTap(choujiangAdv, kPanelPress, [this] { frame().addLayer(create<TreasureAdvLayer>()); });
    shieldTouches();
    offerToGuide("fistObject_", choujiang);
    after(kGuideDelay, [this] { NewbieGuideDetection(*this, GuideType::TreasureHall); });
}

void TreasureAllLayer::updateValue() {
    const int vip = player().getVip();
    choujiangNum->setText("X " + std::to_string(prefs().getInteger(kRaffleTicketKey)));
    choujiangAdvNum->setText("X " + std::to_string(prefs().getInteger(kRaffleTicketAdvKey)));
    showLight(*choujianglight, prefs().getInteger(kRaffleTicketKey) > 0 || hasFreeDraw(kNormalTreasure, vip));
    showLight(*choujiangAdvLight, prefs().getInteger(kRaffleTicketAdvKey) > 0 || hasFreeDraw(kAdvancedTreasure, vip));
}

} // namespace tarnvale
