/*
 * Shows the result of a lost duel and pays out its gems when the player leaves. The gems are
 * rolled once, when statistics fills the list, and kept in gems_, so what getAward grants later by
 * either button is the roll the player saw.
 */
#include "app/layers/battle/LoseLayer.h"

#include "app/common/BattleCharge.h"
#include "app/common/Screens.h"
#include "app/layers/battle/ResultParts.h"
#include "app/layers/battle/VictoryRewards.h"

namespace tarnvale {

LoseLayer::LoseLayer(Handle<DChallengeManagerNode> duel, int stages, Amount coins)
    : DefeatScreen("resources/csb/LoseLayer.csb", "lose_panel", "lose_home_button"),
      object_(std::move(duel)),
      stages_(stages),
      coins_(coins) {}

void LoseLayer::onCreate() {
    DefeatScreen::onCreate();
    // The duel's challenger's tune, under the offer of another run.
    playMusic(KMUNSIC::REPETITION);
    placeHero(*panel_->require("lose_bg/hero"), "shibai", 1, {50, -230});
}

void LoseLayer::grown() {
    onResultButton(*home_, [this] {
        getAward();
        goToHub();
    });
    onResultButton(*panel_->require<Button>("lose_next_button"), [this] { retry(); });
    panel_->require<Label>("bar/lose_exp_barbg/exp_text")->setText("0");
    statistics();
}

void LoseLayer::statistics() {
    gems_ = rollDuelGems(stages_, Random::current());
    // With stages_ at 0 the text is "0" whatever coins_ holds; with stages_ 3 and coins_ 120 it is
    // "120".
    panel_->require<Label>("bar/lose_silver_barbg/silver_text")->setText(std::to_string(stages_ > 0 ? coins_ : 0));
    panel_->require<Label>("bar/lose_exp_barbg/exp_text")->setText("0");
    fillRewards(*panel_->require<ListView>("bar/articlelist"), gems_);
}

void LoseLayer::getAward() {
    // The flag is set before the grant, so a second press of either button gives nothing more.
    if (granted_)
        return;
    granted_ = true;
    grantGems(gems_);
}

void LoseLayer::retry() {
    // The refusal ends a little right of the middle, off the coins' caption beneath.
    constexpr float kRefusalRightOfCentre = 100;
    // The charge comes first: if it is refused, no gems have been granted yet and the home button
    // can still give them.
    if (!chargeVitality(storyVitality()))
        return vitalityShort(kRefusalRightOfCentre);
    goToDuel();
    getAward();
}

} // namespace tarnvale
