/*
 * Draws one general's card and runs its three ways up: a level for coins, a step for cards of him,
 * and the top level through the one-tap offer. The card works on its own copy, entry_, and writes
 * a gain made here through entry_.allData to the record, so the two must move together; redraw()
 * shows the copy. On the one-tap path it is the other way round: the record is read first and the
 * copy follows it. A touch on the background goes out as an event that carries key_.
 */
#include "app/objects/hero/GreatSoldierUpgrade.h"

#include "app/common/Currencies.h"
#include "app/common/Shortage.h"
#include "app/common/Toast.h"
#include "app/configs/Observer.h"
#include "app/objects/hero/SlotDrag.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr int kStars = 5;
constexpr Color kSpent{125, 125, 125};
constexpr Color kToastBlue = Color::hex(0x1d4f9a);
// About 0.38, so a picture 92 wide is drawn 35 wide.
constexpr float kSmallPortraitScale = 35.f / 92;

} // namespace

void GreatSoldierUpgrade::onCreate() {
    layout_ = loadLayout("resources/csb/greatSoldierUpgrade.csb");
    setContentSize(layout_->contentSize());
    for (const auto& [name, scale] :
         {std::pair{"littleSoldier", kPortraitScale}, {"littleSoldier_0", kSmallPortraitScale}}) {
        const auto portrait = layout_->require<Sprite>(name);
        portrait->setPicture(fmt::format("little_{}.png", entry_.monsterId));
        portrait->setScale(scale);
    }
    layout_->require<Label>("name")->setText(entry_.name);
    // Star names count from 1: a general with 3 stars keeps star_1 to star_3 and loses star_4 and
    // star_5. With 5 the loop does not run.
    for (int star = entry_.star + 1; star <= kStars; ++star)
        layout_->require(fmt::format("star_{}", star))->setVisible(false);
    redraw();

    const auto upgrade = layout_->require<Button>("upgrade");
    const auto autoUpgrade = layout_->require<Button>("autoUpgrade");
    // A general who is at the top from the start gets no click handlers. One who gets there later
    // keeps his, so the methods behind them need their own level checks.
    if (entry_.Lev >= kMaxGeneralLevel) {
        greyLevelControls();
    } else {
        upgrade->onClick([this] { levelUp(); });
        autoUpgrade->onClick([this] { raiseToTop(); });
    }
    const auto jinjie = layout_->require<Button>("jinjie");
    if (entry_.jie >= kMaxGeneralStep)
        greyStepControl();
    else
        jinjie->onClick([this] { stepUp(); });

    ListenerUtil::addListentrTouchOneByOne(
        *layout_->require("soldierBg"),
        {.began = claimTouch, .ended = [this](const Touch&) { sendEvent(Observer::greatSoldier_search, key_); }},
        false);
}

Amount GreatSoldierUpgrade::levelCost() const {
    // The price table is not asked for a level after the last; redraw() calls this at the top as
    // well.
    if (entry_.Lev >= kMaxGeneralLevel)
        return 0;
    return DPriceData::greatSoldierUpdatePrice(entry_.star, entry_.Lev).amount;
}

Amount GreatSoldierUpgrade::stepCost() const {
    return DPriceData::greatSoldierStepPrice(entry_.star, entry_.jie);
}

void GreatSoldierUpgrade::redraw() {
    layout_->require<Label>("LevNum")->setText(std::to_string(entry_.Lev));
    layout_->require<Label>("jieNum")->setText(std::to_string(entry_.jie));
    layout_->require<Label>("expendNum")->setText(std::to_string(levelCost()));
    // Cards held against cards needed: 3 held at a price of 10 reads (3/10).
    layout_->require<Label>("patchNum")->setText(fmt::format("({}/{})", entry_.nowPileNum, stepCost()));
    // At a top there is nothing more to pay: the word says so in place of the price.
    const bool levelTop = entry_.Lev >= kMaxGeneralLevel;
    const bool stepTop = entry_.jie >= kMaxGeneralStep;
    layout_->require("levelCost")->setVisible(!levelTop);
    layout_->require("levelTop")->setVisible(levelTop);
    layout_->require("stepCost")->setVisible(!stepTop);
    layout_->require("stepTop")->setVisible(stepTop);
}

void GreatSoldierUpgrade::levelUp() {
    if (upgradeOff)
        return;
    // The hero must stand strictly higher. With the hero at 20, a general at 19 may rise to 20,
    // but one at 20 may not go on.
    if (player().getLevel() <= entry_.Lev)
        return toast("名将级别不能超过角色级别");
    if (entry_.Lev >= kMaxGeneralLevel)
        return;
    // The coins come straight off the purse: a general's levels are neither counted nor reported.
    if (!spend({Currency::Coins, levelCost()}))
        return sendEvent(Observer::greatSoldier_shortCoins, std::string("铜钱不足, 是否进入商城购买?"));
    burst();
    // The copy is raised first and the same new value goes to the record, so both agree before
    // redraw() reads the copy. The coins have been paid by this point.
    entry_.allData->setLevel(++entry_.Lev);
    sendEvent(Observer::greatSoldier_updateResTitle);
    redraw();
}

void GreatSoldierUpgrade::stepUp() {
    if (entry_.jie >= kMaxGeneralStep)
        return;
    // Read before the step rises, because stepCost() depends on entry_.jie and would afterwards
    // give the price of the following step. Holding 12 cards at a price of 10 leaves 2.
    const Amount needed = stepCost();
    if (entry_.nowPileNum < needed)
        return toast("名将卡牌不足");
    burst();
    entry_.allData->setStep(++entry_.jie);
    entry_.nowPileNum -= needed;
    entry_.allData->setNum(entry_.nowPileNum);
    redraw();
    if (entry_.jie >= kMaxGeneralStep)
        greyStepControl();
}

void GreatSoldierUpgrade::raiseToTop() {
    if (entry_.Lev >= kMaxGeneralLevel || upgradeOff)
        return;
    // The callback does not raise the record itself. It looks at the level there and leaves the
    // card as it is while that is below the top.
    offerAutoUpgrade(*this, UpgradeType::General, entry_.monsterId, [this] {
        // The record tells whether the upgrade was paid.
        if (entry_.allData->getLevel() < kMaxGeneralLevel || upgradeOff)
            return;
        burst();
        entry_.Lev = kMaxGeneralLevel;
        sendEvent(Observer::greatSoldier_updateResTitle);
        redraw();
        greyLevelControls();
        // From now on levelUp() and raiseToTop() return at once, and a second run of this callback
        // changes nothing.
        upgradeOff = true;
    });
}

void GreatSoldierUpgrade::greyLevelControls() {
    for (const char* name : {"upgrade", "autoUpgrade"})
        spent(*layout_->require<Button>(name));
}

void GreatSoldierUpgrade::greyStepControl() {
    spent(*layout_->require<Button>("jinjie"));
}

void GreatSoldierUpgrade::spent(Button& button) {
    button.setColor(kSpent);
    button.setBright(false);
}

void GreatSoldierUpgrade::burst() {
    updateParticle(*layout_->require("littleSoldier"));
}

void GreatSoldierUpgrade::toast(std::string_view text) {
    // Returns before the removal below, so an empty text leaves the word that is showing in place.
    if (text.empty())
        return;
    if (toast_)
        toast_->removeFromParent();
    constexpr ToastPath kPath{.life = 2.5s, .fadeTime = 1.5s};
    auto toast = create<Toast>(
        text, TextStyle{.fontSize = 36, .color = kToastBlue, .outline = 3, .outlineColor = kPaper}, kPath);
    toast->setPosition(layout_->contentSize().centre());
    toast_ = layout_->addChild(std::move(toast), 100);
}

void GreatSoldierUpgrade::highLight(bool on) {
    // The two backgrounds trade places, so one of them is shown and the other hidden after each
    // call.
    layout_->require("soldierBgSelect")->setVisible(on);
    layout_->require("soldierBg")->setVisible(!on);
}

Size GreatSoldierUpgrade::getWH() const {
    // The card is measured by its light, not by its layout: a light of 100 by 150 gives 100 by
    // 165.
    const Size light = layout_->require("bigLight")->contentSize();
    return {light.width, light.height + 15};
}

} // namespace tarnvale
