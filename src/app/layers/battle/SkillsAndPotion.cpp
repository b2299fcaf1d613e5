/*
 * Runs the skill buttons and the potion button of the heads-up layer. Casts by hand and automatic
 * ones meet in `tryCast`, which starts the cooldown only if the controller accepts the skill. For
 * the potion, `buyPotion` merely decides and `playDrug` carries the decision out. Readiness is
 * read from the sweep itself, so pausing a skill's sweep also pauses its cooldown.
 */
#include "app/layers/battle/SkillsAndPotion.h"

#include "app/common/AppState.h"
#include "app/common/Purchases.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/HudButton.h"
#include "app/manager/HeroManager.h"
#include "native/db/DCupTaskManager.h"

#include <fmt/core.h>

namespace tarnvale {

namespace {
constexpr std::string_view kShortOfSilver = "元宝不足！";
constexpr std::string_view kGuidedSkill = "S001";

Seconds cooldownOf(std::string_view skillId) {
    // A skill that is not in the list gets a cooldown of zero.
    for (const SkillData* skill : db().getSkillList())
        if (skill->getSkillId() == skillId)
            return Seconds(skill->getCdTime());
    return Seconds(0);
}
} // namespace

PotionOutcome buyPotion(int drugNum, Amount silver) {
    // Checked before the price, so past the limit nothing happens and no shortage is reported.
    if (drugNum > SkillsAndPotion::kMostPotions)
        return {};
    const Amount price = SkillsAndPotion::kPotionStep * drugNum;
    if (price > silver)
        return {.short_ = true, .price = price};
    // Each potion costs one step more than the last. If a step were 10, the third would cost 30:
    // with 30 silver it heals but the sweep stays empty, with 31 it also refills, provided the
    // limit is not reached.
    return {.heals = true, .refills = price < silver && drugNum < SkillsAndPotion::kMostPotions, .price = price};
}

void SkillsAndPotion::build(Layout& layout) {
    HeroManager::getHeroSkillData();
    const auto slots = HeroManager::getHeroSkillButton();
    for (std::size_t slot = 0; slot < skillButtonList_.size(); ++slot) {
        const auto button = layout.require(fmt::format("ui_skill{}_button", slot + 1));
        const HeroSlot& record = slots[slot];
        // `off` must be set for a slot to be shown. A slot passed over here keeps its entry empty,
        // which `cast`, `pause` and `resume` test for.
        if (!record.off || record.id.empty()) {
            button->setVisible(false);
            button->setDeaf(true);
            continue;
        }
        const auto icon = button->require<Sprite>(fmt::format("ui_skill{}_bg", slot + 1));
        icon->setPicture(fmt::format("UI_ui_{}.png", record.id));
        skillButtonList_[slot] = SkillButton{record.id, button, RefillBar(*icon), cooldownOf(record.id)};
        if (record.id == kGuidedSkill)
            hud_.skillButton_ = icon;
        onHudPress(button, [this, slot] { cast(slot, true); });
    }

    const auto drug = layout.require("ui_drug_button");
    const auto drugIcon = drug->require<Sprite>("ui_drug_bg");
    drugIcon->setPicture("UI_ui_drug.png");
    potion_ = RefillBar(*drugIcon);
    // An empty sweep makes the button unready, so a press leads to the shortage notice in
    // `playDrug`.
    if (player().getSilver() < kPotionStep * drugNum_)
        potion_.setPercent(0);
    onHudPress(drug, [this] { playDrug(); });
}

bool SkillsAndPotion::tryCast(SkillButton& button, bool byHand) {
    CombatUiCallback* controller = hud_.callback();
    // `attackSkill` stands last because asking it is already the cast; it must not be reached
    // while the button refills. A negative answer leaves the sweep full, and the skill can be
    // tried again.
    if (!button.bar.isReady() || !controller || controller->attackSkill(button.id) < 0)
        return false;
    // `refill` goes on from the present value, so without this the sweep would stay at 100 and the
    // skill ready.
    button.bar.setPercent(0);
    button.bar.refill(button.time);
    if (byHand)
        DCupTaskManager::getInstance().statistics(TaskEvent::SkillCast, 1, button.id);
    return true;
}

void SkillsAndPotion::cast(std::size_t slot, bool byHand) {
    if (skillButtonList_[slot])
        tryCast(*skillButtonList_[slot], byHand);
}

void SkillsAndPotion::autoPutSkill() {
    CombatUiCallback* controller = hud_.callback();
    if (!controller || !(controller->getEmenysNum() > 3 || controller->isHaveBoss()))
        return;
    // At most one skill is cast a call. The first slot goes first; the second gets its turn while
    // the first refills.
    if (skillButtonList_[0] && skillButtonList_[0]->bar.isReady()) {
        shrinkAction(*skillButtonList_[0]->button);
        tryCast(*skillButtonList_[0], false);
    } else if (skillButtonList_[0] && skillButtonList_[1] && skillButtonList_[1]->bar.isReady()) {
        shrinkAction(*skillButtonList_[1]->button);
        tryCast(*skillButtonList_[1], false);
    }
}

void SkillsAndPotion::playDrug() {
    CombatUiCallback* controller = hud_.callback();
    const Amount silver = player().getSilver();
    if (!controller || !potion_.isReady()) {
        // A press during a refill stays silent unless the silver is short as well.
        if (silver < kPotionStep * drugNum_)
            hud_.titleInfo(kShortOfSilver);
        return;
    }
    const PotionOutcome outcome = buyPotion(drugNum_, silver);
    // Emptied whatever the outcome; below, only one that refills sets the sweep going again.
    potion_.setPercent(0);
    if (outcome.short_) {
        if (isOpenOff(Switch::ShortageMode) == 2)
            directByRMB(outcome.price);
        else
            hud_.titleInfo(kShortOfSilver);
        return;
    }
    if (!outcome.heals)
        return;
    if (outcome.refills)
        potion_.refill(kPotionRefill);
    controller->addHp(kPotionHeal);
    // Raised only after a potion is drunk, so a refused purchase leaves the next price as it was.
    ++drugNum_;
    player().setSilver(silver - outcome.price);
}

void SkillsAndPotion::pause() {
    for (auto& button : skillButtonList_)
        if (button)
            button->bar.pause();
}

void SkillsAndPotion::resume() {
    for (auto& button : skillButtonList_)
        if (button)
            button->bar.resume();
}

} // namespace tarnvale
