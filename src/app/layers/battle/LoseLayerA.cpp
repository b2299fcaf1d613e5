/*
 * Shows a lost story battle with up to three suggestions for growing stronger, a way home and a
 * paid retry. refreshData fills slots_, and show and centreSuggestions draw the icons from it; a
 * press goes through buttonCall, which tries to buy and then refreshes, so the row follows the
 * player's new state. Both home and retry store the defeat under kBattleResultKey before anything
 * else happens.
 */
#include "app/layers/battle/LoseLayerA.h"

#include "app/common/AppState.h"
#include "app/common/BattleCharge.h"
#include "app/common/CommonUtil.h"
#include "app/common/Screens.h"
#include "app/common/Shortage.h"
#include "app/layers/battle/ResultParts.h"

namespace tarnvale {

LoseLayerA::LoseLayerA(Handle<DCombatManagerNode> battle)
    : DefeatScreen("resources/csb/LoseLayer3.csb", "bg", "home"), object_(std::move(battle)) {}

void LoseLayerA::grown() {
    for (int slot = 0; slot < kSuggestionSlots; ++slot) {
        icons_[std::size_t(slot)] = panel_->require("icon" + std::to_string(slot + 1));
        // The closure keeps the slot's number and not its suggestion, so after a refresh the same
        // button buys what the slot holds by then.
        onResultButton(*icons_[std::size_t(slot)]->require<Button>("button"), [this, slot] { buttonCall(slot); });
    }
    onResultButton(*home_, [] {
        prefs().setInteger(kBattleResultKey, int(BattleResult::Defeat));
        goToHub();
    });
    onResultButton(*panel_->require<Button>("resume"), [this] { retry(); });
    refreshData();
}

void LoseLayerA::refreshData() {
    slots_ = tarnvale::refreshData();
    for (int slot = 0; slot < kSuggestionSlots; ++slot)
        show(slot);
    centreSuggestions();
    // With everything at its cap there is nothing to suggest: the hero sits in the empty row instead.
    const auto maxed = panel_->require("maxed");
    maxed->setVisible(std::ranges::none_of(slots_, [](const auto& slot) { return slot.has_value(); }));
    // refreshData runs after each press, so the hero is kept in maxedHero_; without that test a
    // later refresh would place a second one.
    if (maxed->isVisible() && !maxedHero_) {
        constexpr float kSmallHero = 0.8f;
        maxedHero_ = placeHero(*maxed->require("hero"), "shibai", 1, {});
        maxedHero_->setScale(kSmallHero);
    }
}

void LoseLayerA::centreSuggestions() {
    // The slots fill from the first, so those shown are the first few; they stand evenly about the middle one's place.
    if (!layoutX_)
        layoutX_ = {icons_[0]->position().x, icons_[1]->position().x, icons_[2]->position().x};
    // The layout's places are read on the first call, before any icon has moved. Read again later,
    // they would be the shifted ones.
    const auto& xs = *layoutX_;
    const auto shown = float(std::ranges::count_if(slots_, [](const auto& slot) { return slot.has_value(); }));
    const float spacing = xs[1] - xs[0];
    // With places 100, 300 and 500 the spacing is 200. Two shown stand at 200 and 400, one alone
    // at 300, and three keep their own places. Hidden icons are moved too, which doesn't show.
    for (int slot = 0; slot < kSuggestionSlots; ++slot)
        icons_[std::size_t(slot)]->setX(xs[1] + (float(slot) - (shown - 1) / 2) * spacing);
}

void LoseLayerA::show(int slot) {
    const Handle<Node>& icon = icons_[std::size_t(slot)];
    const std::optional<Suggestion>& suggestion = slots_[std::size_t(slot)];
    icon->setVisible(bool(suggestion));
    if (!suggestion)
        return;
    const Price price = getTypeMoney(*suggestion);
    icon->require<Sprite>("picture")->setPicture(suggestionIcon(*suggestion));
    icon->require<Sprite>("priceType")
        ->setPicture(price.currencyType == Currency::Silver ? "UI_goldicon.png" : "UI_silvericon.png");
    icon->require<Label>("num")->setText(std::to_string(price.amount));
    icon->require<Label>("name")->setText(suggestionName(*suggestion));
    const auto button = icon->require<Button>("button");
    button->setPictures(suggestionButton(suggestion->kind));
}

void LoseLayerA::buttonCall(int slot) {
    const std::optional<Suggestion> suggestion = slots_[std::size_t(slot)];
    if (!suggestion)
        return;
    if (!buySuggestion(*suggestion))
        showBuyInfo(getTypeMoney(*suggestion));
    // This follows a refusal as well as a purchase, and it also moves the row when a slot has
    // emptied.
    refreshData();
}

void LoseLayerA::showBuyInfo(Price price) {
    // The price is captured by value, because the answer to the question may come after this call
    // has returned.
    const auto buy = [price] {
        if (price.currencyType == Currency::Coins)
            directByGold();
        else
            directByRMB(price.amount);
    };
    if (isOpenOff(Switch::ShortageMode) == 2)
        buy();
    else
        ask(*this, getShowText(price.currencyType, price.amount), buy);
}

void LoseLayerA::retry() {
    // The defeat is stored ahead of the charge, so it stands even when the retry is refused and
    // the player stays on this screen.
    prefs().setInteger(kBattleResultKey, int(BattleResult::Defeat));
    const LevelsMap& level = object_->getLevelsMap();
    const std::optional<BattleCharge> charge = chargeStoryBattle();
    if (!charge)
        return vitalityShort();
    goToBattle(level.number(), level.getHardLevel(), charge->isOpenSpecial_);
}

} // namespace tarnvale
