/*
 * Builds one skill row and runs its buttons: buy, raise, one-tap upgrade and carry. A paid change
 * lands in the skill record behind attribute_ first; the row is then redrawn from it, and the
 * host's detail and the frame's resTitle follow. The handles are filled in onCreate(), so the
 * other methods need it to have run.
 */
#include "app/objects/hero/SkillObjectA.h"

#include "app/objects/hero/HeroPrices.h"
#include "app/objects/hero/HeroPurse.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr int kCancellingMoves = 10;
constexpr int kCoverZ = 1000;
constexpr std::string_view kShopQuestion = "当前元宝不足，前往商城购买";
constexpr std::string_view kFirstSkill = "S001";

} // namespace

void SkillObjectA::onCreate() {
    setContentSize(kSize);
    const auto layout = add<Layout>("resources/csb/SkillObject.csb");
    bg_ = layout->require<Sprite>("skill_object_bg");
    bg2_ = layout->require<Sprite>("skill_object_bg2");
    icon_ = layout->require<Sprite>("skill_object_button1");
    level_ = layout->require<Label>("skill_object_levelText");
    // Both handles mean the same button: SlotCard changes its look through button_, and put_ shows
    // the same result.
    button_ = put_ = layout->require<Button>("skill_object_button2");
    upgrade_ = layout->require<Button>("skill_object_button3");
    buy_ = layout->require<Button>("skill_object_button4");
    autoUpgrade = layout->require<Button>("skill_object_button6");
    // Must come before drawSlotState(), which shows the button again if the skill stands in a slot
    // below its top level.
    autoUpgrade->setVisible(false);

    onRowButton(*buy_, [this] { buy(); });
    onRowButton(*autoUpgrade, [this] { raiseToTop(); });
    onRowButton(*upgrade_, [this] { raise(); });
    onRowButton(*button_, [this] {
        playSound(KSOUND::PUT);
        if (!owned())
            return buy();
        carry();
    });

    const auto cover = add<Node>();
    cover->setContentSize(kSize);
    cover->setZ(kCoverZ);
    // The cover lies over the whole row, buttons included, so the tap area leaves them out;
    // otherwise pressing one would open the detail too.
    attachDrag(
        *cover, slotHost().rowWindow(), [this](Vec2 at) { return bg_->hits(at) && !onAButton(at); }, kCancellingMoves,
        [this] { host_->createSkillInfo(*this); });

    drawSlotState("UI_buy1.png");
    layout->require<Label>("skill_object_nameText")->setText(attribute_->getSkillName());
    updateLevel();
    showChosen(false);
}

bool SkillObjectA::onAButton(Vec2 screen) const {
    // Hidden buttons do not count, so a tap where one lies still reaches the row.
    for (const Handle<Button>& button : {button_, upgrade_, buy_, autoUpgrade})
        if (button->isShown() && button->hits(screen))
            return true;
    return false;
}

void SkillObjectA::updateLevel() {
    const SkillData& skill = *attribute_;
    level_->setText(skill.isOpen() ? fmt::format("lv.{}", skill.getSkillLevel())
                                   : fmt::format("激活lv:{}", skill.getOpenLevel()));
    // This only hides the button. Showing it is left to SlotCard, which knows whether the skill
    // stands in a slot.
    if (skill.getSkillLevel() >= kMaxSkillLevel)
        autoUpgrade->setVisible(false);
    // Upgrade and buy exclude each other, and an open skill at the top shows neither.
    const bool raises = skill.isOpen() && skill.getSkillLevel() < kMaxSkillLevel;
    upgrade_->setVisible(raises);
    if (raises)
        showPrice(*upgrade_, DPriceData::skillUpgrade(skill.getSkillLevel()));
    buy_->setVisible(!skill.isOpen());
    if (!skill.isOpen())
        showPrice(*buy_, DPriceData::skillAddSlot());
}

void SkillObjectA::buy() {
    // Ownership is tested first, so a second tap on a bought skill ends before the charge.
    if (owned() || !chargeOrShort(frame(), DPriceData::skillAddSlot(), "buy " + slotId(), std::string(kShopQuestion)))
        return;
    attribute_->setOpen(true);
    // Replaces the buy look that drawSlotState() gave the button while the skill was closed.
    button_->setPictures("UI_carry1.png", "UI_carry1.png");
    button_->setAvailable(true);
    frame().resTitle->updateValue();
    host_->createSkillInfo(*this);
    updateLevel();
}

void SkillObjectA::raise() {
    SkillData& skill = *attribute_;
    const Price price = DPriceData::skillUpgrade(skill.getSkillLevel());
    frame().refresh(TitleBgLayer::GuideHook::Home);
    // The charge stands last in the chain, so a closed skill or one at the top is not charged. The
    // refresh above has run by then, even if the raise is refused.
    if (!skill.isOpen() || skill.getSkillLevel() >= kMaxSkillLevel ||
        !chargeOrShort(frame(), price, "upgrade " + slotId(), std::string(kShopQuestion)))
        return;
    skill.upgrade();
    updateLevel();
    frame().resTitle->updateValue();
    host_->alterHeroAttribute(skill);
    updateParticle(*icon_);
}

void SkillObjectA::raiseToTop() {
    offerAutoUpgrade(*this, UpgradeType::Skill, slotId(), [this] {
        // Drawn from the record, which changes only if the upgrade was paid.
        updateLevel();
        // Below the top the redraw above is all that happens: no burst, and the detail stays as it
        // is.
        if (attribute_->getSkillLevel() < kMaxSkillLevel)
            return;
        frame().resTitle->updateValue();
        host_->alterHeroAttribute(*attribute_);
        updateParticle(*icon_);
    });
}

void SkillObjectA::carry() {
    // The placing stands first so that it runs for any skill; the refresh follows only when S001
    // did get a slot.
    if (placeByTap() && slotId() == kFirstSkill)
        frame().refresh();
}

} // namespace tarnvale
