/*
 * Loads the resource bar's layout, wires its plus buttons and redraws its figures from the player
 * record. The buttons share one helper, which pushes the shop or the garden into an open frame and
 * otherwise has the hub open it. Creation writes no figures, so the owner has to call
 * `updateValue` once the bar exists.
 */
#include "app/common/ResTitleLayer.h"

#include "app/common/Currencies.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"

#include <algorithm>

namespace tarnvale {
namespace {

constexpr Amount kMostProvenderShown = 999;

/// Pushes `page` into the frame that is open, or has the hub open one for it.
void lead(const Node& bar, ScreenId<LayerObj> page, void (Hub::*openOnHub)()) {
    const auto hub = bar.ancestor<Hub>();
    auto frame = bar.ancestor<TitleBgLayer>();
    // The hub's own bar has no frame above it, so a frame that is open there is found by tag among
    // the hub's children. With neither frame nor hub, a tap only makes its sound.
    if (!frame && hub)
        frame = hub.as<Node>()->childByTag(TitleBgLayer::kTag).as<TitleBgLayer>();

    if (frame)
        frame->addLayer(makeScreen(page));
    else if (hub)
        std::invoke(openOnHub, *hub);
    playSound(KSOUND::BUTTONNORMAL);
}

} // namespace

void ResTitleLayer::onCreate() {
    layout_ = add<Layout>("resources/csb/resTitleLayer.csb");
    silverbg = layout_->require("silverbg");
    for (const char* plus : {"energybg/add", "coinsbg/add", "silverbg/add"})
        onTap(layout_->require(plus), kButtonPress, [this] { lead(*this, kStoreLayer, &Hub::openShop); });
    onTap(layout_->require("provenderbg/add"), kButtonPress,
          [this] { lead(*this, kPlantsGardenLayer, &Hub::openPlant); });
}

void ResTitleLayer::updateValue() {
    // The limit counts for the bar too: 1500 provender against an upper bound of 2000 reads 999
    // and fills 49 percent, not 75.
    const Amount provender = std::min(player().getProvender(), kMostProvenderShown);
    showGauge("provender", std::to_string(provender), provender, player().getProvenderExpend().getUpper());

    const Amount vitality = player().getVitality();
    const Amount cap = player().getVitalityExpend().getUpper();
    // With this preference set the cap goes in as both figures, so the bar is full whatever the
    // vitality is.
    if (prefs().getBool(VITALITYKING))
        showGauge("energy", "max", cap, cap);
    else
        showGauge("energy", fmt::format("{}/{}", vitality, cap), vitality, cap);

    showGauge("coins", moneyText(player().getCoins()), player().getCoins(), kMostMoneyShown);
    layout_->require<Label>("silverText")->setText(moneyText(player().getSilver()));
}

// `resource` is the stem of two node names: "coins" needs `coinsText` and `coinsBar` in the
// layout. Holding 45 of 60 gives 75 percent, more than `full` gives 100, and a `full` of zero or
// less gives 0 without dividing.
void ResTitleLayer::showGauge(std::string_view resource, const std::string& text, Amount held, Amount full) {
    layout_->require<Label>(fmt::format("{}Text", resource))->setText(text);
    // In whole percents, rounded down: a bar is full only when the figure reaches its cap.
    const Amount percent = full > 0 ? std::clamp<Amount>(held, 0, full) * 100 / full : 0;
    layout_->require<ProgressBar>(fmt::format("{}Bar", resource))->setPercent(float(percent));
}

} // namespace tarnvale
