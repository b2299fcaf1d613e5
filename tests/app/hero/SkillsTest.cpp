/*
 * Works the skill screen and checks the result in the battle loadout, the purse and the detail
 * panel.
 */
#include "native/battle/BattleNode.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

struct Skills : test::GameTest {
    Skills() {
        startOnEmptyScene();
        play("set level 20\nset silver 200\nset coins 10000\nopen SkillLayerA");
    }
};

TEST_F(Skills, WhatTheScreenChangesIsWhatTheNextBattleCasts) {
    play("tap SkillObjectA#1/skill_object_button2\ntap SkillObjectA#1/skill_object_button3");
    // The player starts with a single slot, which S001 already fills. The second slot must
    // therefore be bought before S004 can be put into it.
    play("tap SkillObjectA#4/skill_object_button4\ntap buttonbg_2\ntap okSprite\ntap "
         "SkillObjectA#4/skill_object_button2");
    const battle::Loadout loadout = BattleNode::playersLoadout();
    ASSERT_EQ(loadout.skills.size(), 2u);
    EXPECT_EQ(loadout.skills[0].id, "S001");
    EXPECT_EQ(loadout.skills[0].level, 2);
    EXPECT_EQ(loadout.skills[1].id, "S004");
    EXPECT_EQ(player().getSilver(), 200 - 60 - 60);
}

TEST_F(Skills, ASlotIsPaidWithWhatIsHeldWhenOkIsPressed) {
    // The question appears while 200 silver are held, and the purse drops to 59 before OK, one
    // short of the price. A check made only when the dialog opened would let the purchase through.
    play("tap buttonbg_2\nexpect Dialog 是否花60元宝购物该技能框？\nset silver 59\ntap okSprite");
    play("expect Dialog 当前元宝不足，前往商城购买\ncheck silver 59\ntap closeSprite\nexpect skill_button/UI_lock.png");
    EXPECT_EQ(player().getSkillGrid(), 1);
}

TEST_F(Skills, TheDetailTellsHealingFromHarmAndTheTopLevelFromTheRest) {
    db().getSkill("S006").setOpen(true);
    db().getSkill("S006").setLevel(kMaxSkillLevel);
    // S006 is at its top level, so the panel has no gain to show. S001 below still has a next
    // level and shows one.
    play("reveal SkillObjectA#6\ntap SkillObjectA#6/skill_object_nameText");
    play("expect skill_bg/UI_skill_bg_3.png\nexpect-no skill_attackText_add\nexpect-no skill_levelText_add");
    play("expect skill_specialText_info 治疗自己和友军");
    play("reveal SkillObjectA#1\ntap SkillObjectA#1/skill_object_nameText\nexpect skill_bg/UI_skill_bg_2.png");
    play("expect skill_levelText_add 1");
}

} // namespace
} // namespace tarnvale
