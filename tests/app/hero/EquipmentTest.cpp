/*
 * Plays the equipment screen by script and checks prices, purchases, wearing and upgrades against
 * the stored pieces, the player's money and the battle loadout. Tests set up their state first and
 * then call reopen(), so that the screen is built from it. Rows are counted from 1, and row n
 * shows piece ZB00n in these tests.
 */
#include "app/common/AppState.h"
#include "app/common/TitleBgLayer.h"
#include "native/battle/BattleNode.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

struct Equipment : test::GameTest {
    Equipment() { startOnEmptyScene(); }

    void reopen() {
        // The whole frame around the screen is removed, not just the screen, so that row numbers
        // in the script cannot match rows of an earlier one. On the first call there is none to
        // find.
        if (Node* screen = playtest::findTarget("EquipSettingLayer"))
            screen->ancestor<TitleBgLayer>()->removeFromParent();
        play("open EquipSettingLayer");
    }
};

TEST_F(Equipment, ARowChargesWhatItShows) {
    const struct {
        const char* id;
        int pieceLevel;
        int heroLevel;
        const char* shown;
        const char* charged;
    } cases[] = {
        // Below the hero's level the price table's coins; at it or above, silver by the level.
        {"ZB001", 12, 12, "130元宝升级", "check silver 870\ncheck coins 100000"},
        {"ZB001", 12, 13, "1080铜钱升级", "check silver 1000\ncheck coins 98920"},
        {"ZB001", 1, 5, "100铜钱升级", "check coins 99900"},
    };
    for (const auto& [id, pieceLevel, heroLevel, shown, charged] : cases) {
        SCOPED_TRACE(shown);
        // Set again for each case, because the tap raises the stored level by one.
        db().getEquip(id).setLevel(pieceLevel);
        play(fmt::format("set level {}\nset silver 1000\nset coins 100000", heroLevel));
        reopen();
        play(fmt::format("expect EquipitemLayer#1/propertyText {}\ntap EquipitemLayer#1/UI_updata2\n{}", shown,
                         charged));
        EXPECT_EQ(db().getEquip(id).getLevel(), pieceLevel + 1);
    }
}

TEST_F(Equipment, TheStoryPiecesCostTenSilverAtAnyLevelAndTheOthersThePriceTables) {
    // Exactly enough for both purchases: 10 for the fifth piece leaves 150, the price of the
    // sixth. The hero is at level 1, although the fifth row's label speaks of level 5.
    play("set level 1\nset silver 160");
    reopen();
    play("expect EquipitemLayer#5/propertyText 5级激活\ntap EquipitemLayer#5/buyButton\ncheck silver 150");
    play("reveal EquipitemLayer#6\nexpect EquipitemLayer#6/propertyText 150元宝购买");
    play("tap EquipitemLayer#6/buyButton\ncheck silver 0");
    EXPECT_TRUE(db().getEquip("ZB005").isOpen());
    EXPECT_TRUE(db().getEquip("ZB006").isOpen());
}

TEST_F(Equipment, ShortOfMoneyThePieceStaysAsItWas) {
    const struct {
        int mode;
        const char* then;
    } cases[] = {
        {1, "expect Dialog 当前元宝不足，前往商城购买\ntap closeSprite"},
        {2, "expect-no Dialog\ncheck silver 209"},
        {3, "expect Dialog 元宝不足，是否购买100元宝,仅需10元\ntap closeSprite\ncheck silver 9"},
    };
    for (const auto& [mode, then] : cases) {
        SCOPED_TRACE(mode);
        // This switch decides what a player short of silver meets: 1 sends them to the shop, 2
        // adds 200 silver without a dialog, taking 9 to 209, and 3 offers 100 silver for money. In
        // none of them does the same tap buy the piece.
        prefs().setInteger("off_key_4", mode);
        prefs().setBool("firstDouble10", false);
        // The switches must be read again after the preference changes, before the screen is
        // opened.
        app().reloadSwitches();
        play("set silver 9");
        reopen();
        play("tap EquipitemLayer#2/buyButton");
        play(then);
        EXPECT_FALSE(db().getEquip("ZB002").isOpen());
    }
}

TEST_F(Equipment, WhatIsWornIsWhatTheHeroFightsIn) {
    play("set level 3\nset silver 100");
    reopen();
    // Taken before anything is worn, as the base for the comparison below.
    const Stats bare = BattleNode::playersLoadout().hero;
    play("tap EquipitemLayer#1/putonButton\nuntil-no EquipUpLight 5\ntap EquipitemLayer#2/buyButton");
    play("tap EquipitemLayer#2/putonButton\nuntil-no EquipUpLight 5");
    EXPECT_GT(BattleNode::playersLoadout().hero.life, bare.life + 50);
    // Tapping a worn piece's picture on the hero takes it off and leaves the other one on.
    play("tap helmetView/ZB002.png");
    EXPECT_EQ(player().getEquipsList(), std::vector<std::string>{"ZB001"});
}

TEST_F(Equipment, TheGuideIsToldWhereThePlayerStands) {
    db().setEquipState("ZB002");
    player().setEquipId("ZB002");
    play("set pref.GuideCount 8");
    reopen();
    play("wait 0.1\ncheck pref.GuideCount 9");

    // A late piece not yet worn comes first: the list shows its end.
    db().setEquipState("ZB005");
    play("set pref.EquipZB005 false");
    reopen();
    play("wait 0.1");
    auto& list = dynamic_cast<ListView&>(playtest::requireTarget("equipListView"));
    // An offset equal to the range means the list is scrolled to its very end.
    EXPECT_EQ(list.offset(), list.range());
}

TEST_F(Equipment, TheOneTapUpgradeEndsAtTheTop) {
    db().getEquip("ZB001").setLevel(39);
    player().setEquipId("ZB001");
    // In mode 2 no dialog opens when silver runs short, so none can interrupt the upgrade.
    prefs().setInteger("off_key_4", 2);
    app().reloadSwitches();
    reopen();
    // At the top level the row swaps its upgrade button for the one that marks the piece as
    // finished.
    play("tap EquipitemLayer#1/autoUpgrade\nexpect EquipitemLayer#1/havingButton\nexpect-no "
         "EquipitemLayer#1/autoUpgrade");
    EXPECT_EQ(db().getEquip("ZB001").getLevel(), kMaxEquipLevel);
}

} // namespace
} // namespace tarnvale
