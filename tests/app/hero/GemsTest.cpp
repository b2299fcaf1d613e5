/*
 * Drives the gem setting and gem composition screens by script and checks what they leave in the
 * save and in the hero's battle loadout. Gems are stocked before the screen is opened, so that its
 * tiles are built from that stock. Prices are proved by filling the purse with exactly the cost
 * and expecting zero afterwards.
 */
#include "native/battle/BattleNode.h"
#include "native/db/DCupTaskManager.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

struct Gems : test::GameTest {
    Gems() { startOnEmptyScene(); }
};

// Sixteen tiles fit into 480. The 17th already adds two rows of 120, giving 720, and the 21st a
// third, giving 840.
TEST_F(Gems, TheGridGrowsByARowForEveryFourBeyondSixteen) {
    const struct {
        int held;
        float height;
    } cases[] = {{16, 480}, {17, 480 + 2 * 120}, {21, 480 + 3 * 120}};
    for (const auto& [held, height] : cases) {
        SCOPED_TRACE(held);
        int count = 0;
        // The cases share one database, so the stock is emptied before each count.
        for (GemData* gem : db().getGemList())
            gem->setNum(0);
        // A tile stands for one kind at one level, however many pieces are held. For 17 the loops
        // fill kinds 01 to 03 at all five levels and kind 04 at levels 1 and 2.
        for (const char* kind : {"01", "02", "03", "04", "05"})
            for (int level = 1; level <= 5 && count < held; ++level, ++count)
                db().setGemNumAdd(fmt::format("BS{}{:03}", kind, level), 1 + level);
        play("open GemSettingLayer");
        auto& view = dynamic_cast<ScrollView&>(playtest::requireTarget("ScrollView"));
        EXPECT_EQ(view.inner().contentSize().height, height);
        EXPECT_EQ(view.inner().childCount(), std::size_t(held));
    }
}

TEST_F(Gems, ATilesDotAsksForCompositionOfTheLowerLevels) {
    // Four pieces of level 1 light the dot. Three of level 3 are too few, and level 4 stays dark
    // even with nine.
    play("set gem.BS01001 4\nset gem.BS01003 3\nset gem.BS01004 9\nopen GemSettingLayer");
    play("expect GemitemLayer#1/reddot\nexpect-no GemitemLayer#2/reddot\nexpect-no GemitemLayer#3/reddot");
}

TEST_F(Gems, SettingCostsByLevelReplacesTheGemAndReportsOnlySilver) {
    play("set gem.BS01004 1\nset gem.BS01001 1\nset silver 10\nset coins 500\nopen GameMainScene ZB001\nopen "
         "GemSettingLayer");
    play("drag GemitemLayer#2 holeSprite\nexpect Dialog 是否要花费10元宝镶嵌宝石?\ntap okSprite\ncheck silver 0");
    EXPECT_THAT(reports(), testing::HasSubstr("in equip BS01004"));
    // The second gem goes into a filled socket, and the count of BS01004 is still 0 afterwards:
    // the gem that is pushed out does not return to the stock.
    play("drag GemitemLayer#1 holeSprite\nexpect Dialog 是否要花费500铜钱镶嵌宝石?\ntap okSprite\ncheck coins 0");
    EXPECT_EQ(db().getEquip("ZB001").getMetagemsId(), "BS01001");
    play("check gem.BS01004 0\ncheck gem.BS01001 0");
    EXPECT_THAT(reports(), testing::Not(testing::HasSubstr("in equip BS01001")));
}

TEST_F(Gems, ASetGemIsWhatTheHeroFightsWith) {
    play("set gem.BS02005 1\nset silver 20\nopen GameMainScene ZB001\nopen GemSettingLayer");
    // Measured with the equipment on but its socket empty, so the later gain can only come from
    // the gem.
    const int bare = BattleNode::playersLoadout().hero.attack;
    play("drag GemitemLayer#1 holeSprite\ntap okSprite\ncheck silver 0\nexpect attacktext_add \"+ 42%\"");
    EXPECT_GT(BattleNode::playersLoadout().hero.attack, bare);
}

TEST_F(Gems, WithNothingWornTheSocketTakesNoGem) {
    play("set gem.BS01001 1\nopen GemSettingLayer\ntap holeSprite\nexpect-no Dialog");
    play("drag GemitemLayer#1 holeSprite\nexpect Dialog 没有选择任何装备");
}

TEST_F(Gems, TheRarestHeartIsCountedTwice) {
    play("set gem.BS09001 1\nset gem.BS08004 1\nset coins 30000\nopen GemCompLayer");
    play("tap GemitemLayer#1\ntap GemitemLayer#2\nexpect resultGemText 武灵之心\ntap compButton\ncheck coins 0");
    play("check gem.BS10001 1\ncheck gem.BS09001 0");
    // One composition raises two counters, one under "0" and one under the id of the gem made.
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::GemComposed, "0"), 1);
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::GemComposed, "BS10001"), 1);
}

TEST_F(Gems, CirclesAskOnlyWithTwoOrThreeAndHoldNoMoreThanThereAre) {
    play("set gem.BS02001 2\nset coins 0\nopen GemCompLayer");
    // Only two pieces are held, so the third tap must leave the third circle empty. A tap on a
    // filled circle empties it again.
    play("tap GemitemLayer#1\nexpect-no resultGemView\ntap GemitemLayer#1\ntap GemitemLayer#1\nexpect-no "
         "citembg3/gemView3");
    play("expect-no resultGemView\ntap citembg1\nexpect-no citembg1/gemView1");
}

} // namespace
} // namespace tarnvale
