/*
 * Runs one troop's row in the list: it wires the buttons, draws the troop's state and carries out
 * buying, strengthening and placing. The troop's record is the single source of what is shown, so
 * an action charges first, then changes the record, and then redraws from it. Slot state comes
 * from CorpsCard, while updateLevel chooses among the buy, strengthen and mutation buttons. A
 * cover over the row handles drags and the tap that opens the detail panel.
 */
#include "app/objects/hero/CorpsObjectA.h"

#include "app/common/Shortage.h"
#include "app/objects/hero/HeroPrices.h"
#include "app/objects/hero/HeroPurse.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr int kCancellingMoves = 10;
constexpr float kOpenLevelFontSize = 25;
constexpr float kLevelFontSize = 30;
constexpr Color kSpentTint{80, 80, 80};
constexpr std::string_view kShopQuestion = "当前余额不足，前往商城购买";

} // namespace

void CorpsObjectA::onCreate() {
    setContentSize(kSize);
    const auto layout = add<Layout>("resources/csb/CorpsObject.csb");
    bg_ = layout->require<Sprite>("corps_object_bg");
    icon_ = layout->require<Sprite>("corps_object_button1");
    name_ = layout->require<Label>("corps_object_name");
    level_ = layout->require<Label>("corps_object_level");
    // Both names stand for the same button: the base class draws the slot state through button_.
    button_ = put_ = layout->require<Button>("corps_object_button2");
    upgrade_ = layout->require<Button>("corps_object_button3");
    mutate_ = layout->require<Button>("corps_object_button4");
    buy_ = layout->require<Button>("corps_object_button5");
    autoUpgrade = layout->require<Button>("corps_object_button6");
    // Starts hidden; drawSlotState below shows it again if the troop stands in a slot and is below
    // the top.
    autoUpgrade->setVisible(false);

    onRowButton(*buy_, [this] { openCorpsEvent(); });
    onRowButton(*autoUpgrade, [this] { completelyUpgrade(); });
    onRowButton(*upgrade_, [this] { upgradeCorps(); });
    onRowButton(*mutate_, [this] { startMutation(host(), *this); });
    onRowButton(*button_, [this] {
        playSound(KSOUND::PUT);
        // The same button buys the troop while it isn't owned, and places it afterwards.
        if (!object_->isOpen())
            return openCorpsEvent();
        if (placeByTap())
            frame().refresh();
    });

    const auto cover = add<Node>();
    cover->setContentSize(kSize);
    // The cover lies above the buttons, so its tap area has to leave out the shown ones, or
    // pressing a button would open the panel as well.
    cover->setZ(1000);
    attachDrag(
        *cover, host().rowWindow(), [this](Vec2 at) { return bg_->hits(at) && !onAButton(at); }, kCancellingMoves,
        [this] { host().createCorpsInfo(*this); });

    drawSlotState("UI_buy1.png");
    name_->setText(object_->getName());
    updateLevel();
    host().createFirstAnimation(*object_);
}

bool CorpsObjectA::onAButton(Vec2 screen) const {
    // A hidden button doesn't count: a tap where it would stand still belongs to the row.
    for (const Handle<Button>& button : {button_, upgrade_, mutate_, buy_, autoUpgrade})
        if (button->isShown() && button->hits(screen))
            return true;
    return false;
}

// An owned troop below the top shows the strengthen button with its next price. At the top that
// gives way to mutation, as long as a higher tier is left.
void CorpsObjectA::updateLevel() {
    const SoldierData& troop = *object_;
    const int strengthen = troop.getStrengthenNum();
    const bool owned = troop.isOpen();
    buy_->setVisible(!owned);
    if (owned) {
        level_->setText(fmt::format("lv.{}", strengthen));
        level_->setFontSize(kLevelFontSize);
    } else {
        level_->setText(fmt::format("激活lv:{}", troop.getOpenLevel()));
        level_->setFontSize(kOpenLevelFontSize);
        showPrice(*buy_, DPriceData::soldierBuy());
    }
    // This only hides the button. Showing it depends on the slot, which showSlotted and leaveSlot
    // look after.
    if (strengthen >= kMaxStrengthen)
        autoUpgrade->setVisible(false);
    const bool strengthens = owned && strengthen < kMaxStrengthen;
    upgrade_->setVisible(strengthens);
    upgrade_->setColor(strengthens ? kWhite : kSpentTint);
    if (strengthens)
        showPrice(*upgrade_, DPriceData::soldierUpgrade(strengthen, troop.getLevel()));
    mutate_->setVisible(strengthen >= kMaxStrengthen && troop.getLevel() < kMaxTroopTier);
}

void CorpsObjectA::refresh() {
    const bool strengthens = object_->isOpen() && object_->getStrengthenNum() < kMaxStrengthen;
    // Sets whether the button can be pressed; updateLevel sets whether it shows and at what price.
    upgrade_->setEnabled(strengthens);
    upgrade_->setColor(strengthens ? kWhite : kSpentTint);
    mutate_->setVisible(object_->getStrengthenNum() >= kMaxStrengthen && object_->getLevel() < kMaxTroopTier);
}

// The record must already hold the new tier, since the icon, name and price are all read from it.
void CorpsObjectA::redrawAfterMutation() {
    refresh();
    drawSlotState("UI_buy1.png");
    name_->setText(object_->getName());
    updateLevel();
}

void CorpsObjectA::openCorpsEvent() {
    // Two buttons lead here, so an owned troop is turned away before it could be charged again.
    if (object_->isOpen())
        return;
    if (!chargeOrShort(frame(), DPriceData::soldierBuy(), "buy " + object_->getId(), std::string(kShopQuestion)))
        return;
    object_->setOpen(true);
    button_->setPictures("UI_intobattle1.png", "UI_intobattle1.png");
    button_->setAvailable(true);
    frame().resTitle->updateValue();
    updateLevel();
}

void CorpsObjectA::upgradeCorps() {
    SoldierData& troop = *object_;
    if (!troop.isOpen() || troop.getStrengthenNum() >= kMaxStrengthen)
        return;
    // The price depends on the present strengthening and tier, so it is read before upgrade()
    // changes the record.
    const Price price = DPriceData::soldierUpgrade(troop.getStrengthenNum(), troop.getLevel());
    if (!chargeOrShort(frame(), price, "upgrade" + troop.getId(), std::string(kShopQuestion)))
        return;
    troop.upgrade();
    updateLevel();
    frame().resTitle->updateValue();
    updateParticle(*icon_);
    host().showText("升级成功");
    frame().refresh();
}

void CorpsObjectA::completelyUpgrade() {
    if (object_->getStrengthenNum() >= kMaxStrengthen)
        return;
    offerAutoUpgrade(*this, UpgradeType::Troop, object_->getId(), [this] {
        // Drawn from the record, which changes only if the upgrade was paid.
        updateLevel();
        // Still short of the top means that the upgrade didn't take place, so there is no sparkle
        // and nothing else to redraw.
        if (object_->getStrengthenNum() < kMaxStrengthen)
            return;
        frame().resTitle->updateValue();
        updateParticle(*icon_);
        frame().refresh();
    });
}

} // namespace tarnvale
