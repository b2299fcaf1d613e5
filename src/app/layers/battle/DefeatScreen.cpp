/*
 * Loads the layout, finds the panel and its home button, then grows the panel in; only the
 * callback of that growth runs the subclass's grown() and then refresh(), so buttons wired in
 * grown() do nothing earlier.
 */
#include "app/layers/battle/DefeatScreen.h"

#include "app/common/NewbieGuideDetection.h"
#include "app/common/Toasts.h"
#include "app/layers/battle/ResultParts.h"

namespace tarnvale {

void DefeatScreen::onCreate() {
    layout_ = addChild(create<Layout>(layoutFile_), kPanelZ);
    panel_ = layout_->require(panelName_);
    home_ = panel_->require<Button>(homeName_);
    offerToGuide("home_", home_);
    shieldTouches();
    popIn(*panel_, [this] {
        grown();
        refresh();
    });
}

void DefeatScreen::refresh() {
    NewbieGuideDetection(*this, GuideType::BattleResult);
}

void DefeatScreen::vitalityShort(std::optional<float> rightOfCentre) {
    showVitalityShort(*this, rightOfCentre);
}

} // namespace tarnvale
