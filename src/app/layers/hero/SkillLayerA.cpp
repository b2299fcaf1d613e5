/*
 * Fills the skill screen on top of the slots and list that SlotScreen provides. skillSlotRules
 * tells the slot rack how to read, change, price and describe skill slots. buildRows makes the
 * list, and createSkillInfo marks one row as chosen and has alterHeroAttribute fill the detail
 * panel. The rows are thrown away and rebuilt whenever the screen is uncovered, so the choice is
 * carried over by skill id, not by row.
 */
#include "app/layers/hero/SkillLayerA.h"

#include "app/common/NewbieGuideDetection.h"
#include "app/common/Shortage.h"
#include "app/configs/GameTables.h"
#include "app/manager/HeroManager.h"
#include "app/objects/hero/SkillObjectA.h"
#include "native/db/DPriceData.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr float kGap = 10;

SlotRules skillSlotRules() {
    // None of these functions captures anything. They ask the player, the tables and HeroManager
    // at each call, so the rules stay valid after this function returns and don't hold old values.
    return {
        .icon =
            [](std::string_view id) {
                const SkillNameRow* row = tables().getSkillObject(id);
                return row ? row->iconPath() : std::string();
            },
        .owned =
            [](std::string_view id) {
                // The first row with this id decides by its open flag; an id that isn't in the
                // list counts as not owned.
                for (const SkillInfo::Row& row : HeroManager::getHeroSkillList())
                    if (row.skillId == id)
                        return row.isOpen;
                return false;
            },
        .enter = [](std::string_view id) { player().setSkillId(id); },
        .leave = [](std::string_view id) { player().removeSkillId(id); },
        .saved = [] { return player().getSkillsList(); },
        .reread =
            [] {
                HeroManager::getHeroSkillData();
                HeroManager::getHeroSkillListData();
            },
        .grid = [] { return player().getSkillGrid(); },
        .openOne = [] { player().openSkillButton(); },
        .price = [] { return DPriceData::skillAddSlot(); },
        .saleReason = "buy skill num",
        .fullNotice = "当前携带技能的数目已达上限，请整理当前使用技能！",
        .saleQuestionSilver = "是否花{}元宝购物该技能框？",
        .saleQuestionCoins = "是否花{}铜钱购物该技能？",
        .roomQuestionSilver = "当前技能插槽数目不足，是否花费{}元宝解锁新技能槽！",
        .roomQuestionCoins = "当前技能插槽数目不足，是否花费{}铜钱解锁新技能槽？",
        .showsSkillMark = true,
    };
}

/// Sets `next` 10 after the right end of `before`.
void placeAfter(const Node& before, Node& next) {
    // The position is corrected by the node's own left edge, so any anchor works. With `before`
    // ending at 120 and `next` at 50 with its left edge at 30, the new x is 50 + 120 + 10 - 30 =
    // 150, which puts the left edge at 130. Both nodes must share a parent for the numbers to
    // agree.
    next.setX(next.position().x + before.boundsInParent().right() + kGap - next.boundsInParent().x);
}

} // namespace

void SkillLayerA::onCreate() {
    mainLayer_ = loadLayout("resources/csb/SkillLayer.csb");
    mainLayer_->setZ(kLayoutZ);
    shieldTouches();

    // Both reads come before the records are taken, and the rack is built on those records. The
    // rack must exist before drawAll below.
    HeroManager::getHeroSkillData();
    HeroManager::getHeroSkillListData();
    heroButton_ = HeroManager::getHeroSkillButton();
    const auto panel = mainLayer_->require("skill_bg");
    makeSlots(*panel->require("skill_button"), heroButton_, skillSlotRules());

    showList(panel->require<ListView>("skill_list"), *panel->require("skill_barbg"), "skill_bar");
    rack_->drawAll();
    after(0.1s, [this] { refresh(); });
}

/// One row for every skill; the one shown at length stays so, the first while none is.
void SkillLayerA::buildRows() {
    // The id is copied before the list is cleared, since the row that holds it goes with the list.
    // Dropping the handle also keeps createSkillInfo from unmarking a removed row.
    const std::string shown = currentSkill_ ? currentSkill_->attribute_->getSkillId() : std::string();
    currentSkill_ = nullptr;
    list_->clear();
    bool first = true;
    for (SkillData* skill : db().getSkillList()) {
        auto item = create<Node>();
        item->setContentSize(SkillObjectA::kSize);
        const auto row = item->add<SkillObjectA>(*skill, *this);
        // True for the first row only, so the guide gets the buttons of the skill at the top.
        if (std::exchange(first, false)) {
            offerToGuide("skillObject_", row->put_);
            offerToGuide("skillUpgrade_", row->upgrade_);
        }
        // With nothing shown before, the first row passes the second test and sets currentSkill_,
        // which stops the later rows from passing it.
        if (skill->getSkillId() == shown || (!currentSkill_ && shown.empty()))
            createSkillInfo(*row);
        list_->append(std::move(item));
    }
}

void SkillLayerA::refresh() {
    NewbieGuideDetection(*this, GuideType::Roster);
    NewbieGuideDetection(*this, GuideType::SkillUpgrade);
}

void SkillLayerA::createSkillInfo(SkillObjectA& row) {
    alterHeroAttribute(*row.attribute_);
    // The old mark goes before the new one is set, so choosing the same row again leaves it
    // marked.
    if (currentSkill_)
        currentSkill_->showChosen(false);
    currentSkill_ = &row;
    row.showChosen(true);
}

void SkillLayerA::alterHeroAttribute(const SkillData& skill) {
    const auto panel = mainLayer_->require("skill_bg");
    const int level = skill.getSkillLevel();
    // A locked skill, or one at the highest level, shows its values without the sign and the gain.
    const bool rises = skill.isOpen() && level < kMaxSkillLevel;
    if (const SkillNameRow* row = tables().getSkillObject(skill.getSkillId()))
        panel->require<Sprite>("skill_icon")->setPicture(row->iconPath());
    panel->require<Label>("skill_name_text")->setText(skill.getSkillName());

    const auto showRise = [rises](Node& holder, std::string_view name, const std::string& value,
                                  const std::string& gain) {
        // The three parts are found by one stem: "skill_level" leads to "skill_levelText",
        // "skill_levelText_bg" and "skill_levelText_add".
        const auto text = holder.require<Label>(fmt::format("{}Text", name));
        const auto sign = holder.require(fmt::format("{}Text_bg", name));
        const auto added = holder.require<Label>(fmt::format("{}Text_add", name));
        text->setText(value);
        added->setText(gain);
        // Placed only after the texts are set, because their widths decide the places. The sign
        // must move first, as the gain is set after it.
        placeAfter(*text, *sign);
        placeAfter(*sign, *added);
        sign->setVisible(rises);
        added->setVisible(rises);
    };
    showRise(*panel->require("skill_level"), "skill_level", std::to_string(level), "1");
    const auto attack = panel->require<Sprite>("skill_attack");
    attack->setPicture(skill.getSkillType() == SkillType::Heal ? "UI_skill_bg_3.png" : "UI_skill_bg_2.png");
    // The gain is a difference: an attack of 120 with getAttackAdd at 135 shows 15.
    showRise(*attack, "skill_attack", std::to_string(skill.getAttack()),
             std::to_string(skill.getAttackAdd() - skill.getAttack()));

    // Unlike the icon above, this lookup has no fallback, so the table needs a row for the skill
    // at this level.
    const SkillInfoRow& info = tables().skillInfo.at(skill.getSkillId()).row(level);
    panel->require<Label>("skill_special/skill_specialText_info")->setText(info.special);
    panel->require<Label>("skill_distance/skill_distanceText_info")->setText(info.distanceInfo);
}

} // namespace tarnvale
