/*
 * Exercises the generals' screen: buying, levelling, stepping and placing in queues, with the
 * cards compared to the saved generals and to the loadout of the next battle. Most tests write a
 * general's state straight into the save and then open the screen anew, so that it is built from
 * that state. The purse starts empty, and tests that spend silver or coins fill it themselves.
 */
#include "app/common/AppState.h"
#include "app/common/TitleBgLayer.h"
#include "engine/scene/ProgressBar.h"
#include "native/battle/BattleNode.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

struct Generals : test::GameTest {
    Generals() {
        startOnEmptyScene();
        play("set level 40\nset silver 0\nset coins 0");
    }

    static GreatSoldierData& general(std::string_view id) { return *db().getGreatSoldier(id); }

    /// Opens the screen anew.
    void reopen() {
        // The screen sits inside a TitleBgLayer, so the whole frame is removed. Otherwise the old
        // cards would stay in the scene beside new ones of the same names.
        if (Node* screen = playtest::findTarget("GreatSoldierLayer"))
            screen->ancestor<TitleBgLayer>()->removeFromParent();
        play("open GreatSoldierLayer");
    }

    /// Opens the screen with `id` in queue 1.
    void openWith(std::string_view id, int level = 1, int step = 1, Amount cards = 0) {
        // All four values are written on each call, so the defaults also undo what an earlier call
        // or a tap has left on this general.
        general(id).setOpen(GeneralState::Placed);
        general(id).setLevel(level);
        general(id).setStep(step);
        general(id).setNum(cards);
        reopen();
    }
};

// The costs fit a rate times the next level. GW036 pays 300 x 2 = 600 at level 1 and 300 x 11 =
// 3300 at level 10, then 400 x 12 = 4800 at level 11.
TEST_F(Generals, ALevelCostsByStarAndLevelUntilTheTop) {
    const struct {
        const char* id;
        int level;
        const char* cost;
    } cases[] = {
        {"GW036", 1, "600"},    {"GW036", 10, "3300"},  {"GW036", 11, "4800"},
        {"GW037", 21, "13200"}, {"GW026", 39, "36000"},
    };
    for (const auto& [id, level, cost] : cases) {
        SCOPED_TRACE(id);
        openWith(id, level);
        play(fmt::format("expect GreatSoldierUpgrade#1/expendNum {}\nexpect-no GreatSoldierUpgrade#1/levelTop", cost));
    }
}

TEST_F(Generals, AtTheTopsTheCardSaysSoInPlaceOfThePricesAndItsButtonsAreSpent) {
    // With 999 cards in hand, the step button is spent because of the top step and not for want of
    // cards.
    openWith("GW026", 40, 10, 999);
    play("expect GreatSoldierUpgrade#1/levelTop 满级\nexpect-no GreatSoldierUpgrade#1/expendNum");
    play("expect GreatSoldierUpgrade#1/stepTop 满阶\nexpect-no GreatSoldierUpgrade#1/patchNum");
    for (const char* name : {"upgrade", "autoUpgrade", "jinjie"})
        EXPECT_FALSE(
            dynamic_cast<Button&>(*playtest::findTarget(fmt::format("GreatSoldierUpgrade#1/{}", name))).isBright())
            << name;
    // The last step takes 35 of the 40 cards, and the card must change without a reopening. The
    // level is still 1, so the level's price stays beside the full step.
    openWith("GW026", 1, 9, 40);
    play("expect GreatSoldierUpgrade#1/patchNum (40/35)\ntap GreatSoldierUpgrade#1/jinjie");
    play("expect GreatSoldierUpgrade#1/stepTop 满阶\nexpect-no GreatSoldierUpgrade#1/patchNum\nexpect "
         "GreatSoldierUpgrade#1/levelCost");
}

TEST_F(Generals, StepsFollowOneAnotherOnOneCard) {
    // Of 20 cards the first step takes 6 and leaves 14, the second takes 8 and leaves 6. The third
    // asks for 12 and is refused, with step and cards unchanged.
    openWith("GW026", 1, 3, 20);
    play("tap GreatSoldierUpgrade/jinjie\nexpect GreatSoldierUpgrade/patchNum (14/8)");
    EXPECT_EQ(general("GW026").getStep(), 4);
    play("tap GreatSoldierUpgrade/jinjie\nexpect GreatSoldierUpgrade/patchNum (6/12)");
    EXPECT_EQ(general("GW026").getStep(), 5);
    EXPECT_EQ(general("GW026").getNum(), 6);
    play("tap GreatSoldierUpgrade/jinjie\nexpect \"名将卡牌不足\"");
    EXPECT_EQ(general("GW026").getStep(), 5);
    // A second refusal takes the place of the first, rather than lying over it.
    play("wait 0.5\ntap GreatSoldierUpgrade/jinjie\nexpect \"名将卡牌不足\"\nexpect-no \"名将卡牌不足\"#2");
}

TEST_F(Generals, APurchaseShortOfSilverTakesTheWayOfTheSwitchAndBuysNobody) {
    // GW026 costs 280, so 279 is one short. Mode 1 offers the way to the shop, mode 2 adds 500
    // silver with no dialog (279 + 500 = 779), and mode 3 asks before selling 500. Even where the
    // silver arrives, the general stays locked: the purchase is not resumed by itself.
    const struct {
        int mode;
        const char* then;
    } cases[] = {
        {1, "expect Dialog \"元宝不够, 是否进入商城购买?\"\ntap closeSprite\ncheck silver 279"},
        {2, "expect-no Dialog\ncheck silver 779"},
        {3, "expect Dialog 元宝不足，是否购买500元宝,仅需30元\ntap closeSprite\ncheck silver 279"},
    };
    for (const auto& [mode, then] : cases) {
        SCOPED_TRACE(mode);
        prefs().setInteger("off_key_4", mode);
        prefs().setBool("firstDouble30", true);
        // The app takes the switch over from the preferences here, so this call has to follow the
        // write.
        app().reloadSwitches();
        play("set silver 279");
        reopen();
        play("tap GreatSoldierObject#2/sHandle_0\ntap okSprite");
        play(then);
        EXPECT_EQ(general("GW026").isOpen(), GeneralState::Locked);
    }
    // The last mode is still in force. With the exact price in hand no shortage arises, and the
    // purchase goes through.
    play("set silver 280");
    reopen();
    play("tap GreatSoldierObject#2/sHandle_0\ntap okSprite\ncheck silver 0");
    play("expect GreatSoldierObject#2/sHandle_1");
    EXPECT_EQ(general("GW026").isOpen(), GeneralState::Owned);
}

TEST_F(Generals, TheOneTapUpgradeIgnoresTheHerosLevelAndIsDoneOnce) {
    prefs().setInteger("off_key_4", 2);
    app().reloadSwitches();
    play("set level 5");
    openWith("GW031", 5);
    play("tap GreatSoldierUpgrade/autoUpgrade\nexpect GreatSoldierUpgrade/LevNum 40\nexpect "
         "GreatSoldierUpgrade/levelTop 满级");
    // The level is put back behind the open screen, which still shows the top. Both buttons stay
    // spent, so the general keeps level 5 although there is room up to 40.
    general("GW031").setLevel(5);
    play("tap GreatSoldierUpgrade/autoUpgrade\ntap GreatSoldierUpgrade/upgrade");
    EXPECT_EQ(general("GW031").getLevel(), 5);
}

TEST_F(Generals, TheQueuesAreWhatTheNextBattleBrings) {
    general("GW026").setOpen(GeneralState::Owned);
    play("set level 15\nset coins 100000\nopen GreatSoldierLayer\ntap GreatSoldierObject#1/sHandle_1");
    play("tap GreatSoldierUpgrade/upgrade\ntap GreatSoldierUpgrade/upgrade");
    // The same handle is tapped as before, but the first row now belongs to GW026, because GW055
    // has already been placed.
    play("tap userbg\ntap GreatSoldierObject#1/sHandle_1");
    const battle::Loadout loadout = BattleNode::playersLoadout();
    ASSERT_EQ(loadout.generals.size(), 2u);
    // Generals are looked up by queue number, which starts at 1, unlike the skills and troops of a
    // loadout, which are indexed from 0.
    EXPECT_EQ(loadout.generals.at(1).id, "GW055");
    EXPECT_EQ(loadout.generals.at(2).id, "GW026");
    EXPECT_EQ(general("GW055").getLevel(), 3);
    EXPECT_EQ(loadout.generals.at(1).stats, general("GW055").stats());
}

TEST_F(Generals, BackFromTheGardenTheRationsAreAsTheSaveHolds) {
    const auto rations = [] { return dynamic_cast<ProgressBar&>(*playtest::findTarget("hpBar")).percent(); };
    play("set provender 0\nopen GreatSoldierLayer\nexpect greatS_figure");
    EXPECT_EQ(rations(), 0);
    play("tap crop\nexpect PlantsGardenLayer");
    // The save is filled while the garden is open. A bar that kept its old value would still read
    // 0 after the return.
    play(fmt::format("set provender {}", player().getProvenderExpend().getUpper()));
    play("tap backButton\nexpect-no PlantsGardenLayer");
    EXPECT_EQ(rations(), 100);
}

TEST_F(Generals, AnEmptyQueueSaysSoOnItsDais) {
    play("set level 1\nopen GreatSoldierLayer\nexpect noGeneralText\nexpect-no greatS_skillIcon_1");
    openWith("GW026");
    play("expect-no noGeneralText\nexpect greatS_skillIcon_1");
}

TEST_F(Generals, EveryGeneralHasAStrikeToTellOf) {
    for (GreatSoldierData* one : db().getGreatSoldierList()) {
        SCOPED_TRACE(one->getId());
        openWith(one->getId());
        play("expect \"技能名称:\"");
        // Taking the general out of the queue leaves it free for the next one, which openWith
        // expects to show in queue 1.
        one->setOpen(GeneralState::Owned);
    }
}

} // namespace
} // namespace tarnvale
