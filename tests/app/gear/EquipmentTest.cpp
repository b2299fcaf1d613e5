/*
 * Plays the equipment screen by script and checks its effect on the save, the purse and the hero's
 * battle values. The fixture sets a known purse on an empty scene; tests then change the database
 * directly or tap and drag the rows, and read the result from the player, the database or the next
 * battle's loadout. A second fixture runs the same screen on a scripted phone, where a purchase
 * waits until the test answers it. Several tests replace the scene or open the screen again after
 * changing the save, so that the rows are built from the new state.
 */
#include "app/common/AppState.h"
#include "app/common/EquipPrices.h"
#include "app/objects/gear/EquipitemLayer.h"
#include "engine/animation/Particles.h"
#include "engine/scene/BitmapLabel.h"
#include "native/battle/BattleNode.h"
#include "native/db/DPriceData.h"
#include "native/tables/Tables.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

class Equipment : public test::GameTest {
protected:
    // The options go to the game before anything is played, which lets the phone fixture choose
    // its platform. The test of the top level relies on these sums being untouched at its end.
    explicit Equipment(Game::Options options = {}) : GameTest(std::move(options)) {
        startOnEmptyScene();
        play("set silver 500\nset coins 50000");
    }

    // Tests compare this before and after a change, so they need no fixed attack value from the
    // tables.
    static int heroAttackInBattle() { return BattleNode::playersLoadout().hero.attack; }
    // The screen must be open first. The cast is to a reference, so a node of another type throws
    // instead of giving null.
    static EquipitemLayer& row(int number) {
        return dynamic_cast<EquipitemLayer&>(*playtest::findTarget(fmt::format("EquipitemLayer#{}", number)));
    }
};

TEST_F(Equipment, EachPieceCostsWhatItsRowShows) {
    // The two rows for ZB005 mark the limit: at level 12 it costs silver while the player is at 12
    // too, and the table's price once he is at 13. The silver prices fit ten for the level
    // reached: 20 for going to 2, 130 for going to 13. Buying changes from a flat 10 silver to the
    // table's price between ZB005 and ZB006.
    const struct {
        const char* id;
        int level;
        int playerLevel;
        Price buy;
        Price strengthen;
    } cases[] = {
        {"ZB001", 1, 1, {Currency::Silver, 10}, {Currency::Silver, 20}},
        {"ZB005", 12, 12, {Currency::Silver, 10}, {Currency::Silver, 130}},
        {"ZB005", 12, 13, {Currency::Silver, 10}, DPriceData::equipStrengthen(12)},
        {"ZB006", 1, 30, DPriceData::equipBuy(), DPriceData::equipStrengthen(1)},
        {"ZB010", 39, 40, DPriceData::equipBuy(), DPriceData::equipStrengthen(39)},
    };
    for (const auto& each : cases) {
        // A reference into the database, so the level set here stays. ZB001 is left at level 1,
        // which the purchase below starts from.
        EquipData& equip = db().getEquip(each.id);
        equip.setLevel(each.level);
        EXPECT_EQ(equipBuyPrice(equip), each.buy) << each.id;
        EXPECT_EQ(equipStrengthenPrice(equip, each.playerLevel), each.strengthen) << each.id << " " << each.level;
    }

    // The row charges what it shows, to the last coin.
    play("set level 20\nopen EquipSettingLayer");
    // At level 20 the player is well past the piece's level 1, so the price is in coins; the rest
    // of the test sets just that purse.
    const Price price = equipStrengthenPrice(db().getEquip("ZB001"), 20);
    ASSERT_EQ(price.currencyType, Currency::Coins);
    play(
        fmt::format("expect EquipitemLayer#1/UI_updata2/Text_16 \"{}\"\nset coins {}", price.amount, price.amount - 1));
    // One coin short, the row offers the shop, and closing the offer must leave the level as it
    // was.
    play("tap EquipitemLayer#1/UI_updata2\nexpect Dialog \"当前铜钱不足，前往商城购买\"\ntap closeSprite");
    EXPECT_EQ(db().getEquip("ZB001").getLevel(), 1);
    // The exact price is enough and leaves nothing.
    play(fmt::format("set coins {}\ntap EquipitemLayer#1/UI_updata2\ncheck coins 0", price.amount));
    EXPECT_EQ(db().getEquip("ZB001").getLevel(), 2);
}

TEST_F(Equipment, AShortageFollowsItsModeAndNeverBuysThePiece) {
    const Amount price = DPriceData::equipBuy().amount;
    // Modes differ only when silver is short: 1 points to the shop, 2 buys silver without asking,
    // 3 asks first. `answer` is the script that deals with what appears after the tap.
    const struct {
        int mode;
        Amount silver;
        const char* answer;
        bool silverBought;
    } cases[] = {
        {1, price, "", false},
        {1, price - 1, "expect Dialog \"当前元宝不足，前往商城购买\"\ntap closeSprite", false},
        {2, price, "", false},
        {2, price - 1, "wait 1", true},
        {3, price, "", false},
        {3, price - 1, "expect Dialog \"元宝不足，是否购买100元宝,仅需10元\"\ntap okSprite\nwait 1", true},
    };
    for (const auto& each : cases) {
        const auto trace = testing::Message() << "mode " << each.mode << " with " << each.silver;
        // An earlier case may have bought the piece, and an owned one could not be bought again.
        db().getEquip("ZB006").setOpen(false);
        play(fmt::format("set pref.off_key_4 {}\nset silver {}", each.mode, each.silver));
        app().reloadSwitches();
        play("open EquipSettingLayer\nreveal EquipitemLayer#6\ntap EquipitemLayer#6/buyButton");
        play(each.answer);
        const bool paid = each.silver == price;
        EXPECT_EQ(db().getEquip("ZB006").isOpen(), paid) << trace;
        // With the exact price the purse ends empty. One short, silver may have been bought, but
        // the piece still is not: the player has to tap again for it.
        if (paid)
            EXPECT_EQ(player().getSilver(), 0) << trace;
        else
            EXPECT_EQ(player().getSilver() > each.silver, each.silverBought) << trace;
        Director::current().replaceScene(create<Scene>());
        play("wait 0.1");
    }
}

TEST_F(Equipment, WhatIsWornAndStrengthenedFightsInTheNextBattleAndAfterARestart) {
    // Taken before anything is worn, so that the sword's own attack is the whole difference later.
    const int bare = heroAttackInBattle();
    play("open EquipSettingLayer\ntap EquipitemLayer#1/putonButton\nwait 4\ntap EquipitemLayer#1/UI_updata2");
    const EquipData& sword = db().getEquip("ZB001");
    ASSERT_EQ(sword.getLevel(), 2);
    EXPECT_EQ(heroAttackInBattle(), bare + sword.getAttack());

    play("restart");
    // The piece is looked up again because `sword` was taken before the restart.
    EXPECT_EQ(heroAttackInBattle(), bare + db().getEquip("ZB001").getAttack());
    // A tap on the worn weapon takes it off, which brings the attack back to the bare value.
    play("open EquipSettingLayer\ntap weaponView");
    EXPECT_EQ(heroAttackInBattle(), bare);
}

TEST_F(Equipment, ARowCanBeDraggedOnlyOntoTheSlotOfItsOwnKind) {
    play("open EquipSettingLayer\ntap EquipitemLayer#2/buyButton");
    // A dragged picture left behind on the screen would raise this count.
    const std::size_t parts = playtest::findTarget("EquipSettingLayer")->childCount();
    // Two slots of other kinds, then two points given as coordinates.
    for (const char* elsewhere : {"weaponView", "armorView", "250 250", "700 300"}) {
        play(fmt::format("drag EquipitemLayer#2/imageVIew {}", elsewhere));
        EXPECT_FALSE(player().wears("ZB002")) << elsewhere;
        EXPECT_EQ(playtest::findTarget("EquipSettingLayer")->childCount(), parts) << "the dragged picture is gone";
    }
    // The weapon slot is the right one for ZB006, so only the missing ownership can stop this
    // drag.
    play("reveal EquipitemLayer#6\ndrag EquipitemLayer#6/imageVIew weaponView");
    EXPECT_FALSE(player().wears("ZB006")) << "a piece not owned is not dragged";
    // The list was scrolled to the sixth row, so the second is brought back into view first.
    play("reveal EquipitemLayer#2\ndrag EquipitemLayer#2/imageVIew helmetView\nexpect helmetView/ZB002");
}

TEST_F(Equipment, WearingAPieceOfAKindReplacesTheOneWornBefore) {
    // Makes the piece owned without a purchase, so its row offers to put it on.
    db().setEquipState("ZB006");
    play("open EquipSettingLayer\ntap EquipitemLayer#1/putonButton\nwait 4\nreveal EquipitemLayer#6\ntap "
         "EquipitemLayer#6/putonButton\nwait 4");
    EXPECT_FALSE(player().wears("ZB001"));
    EXPECT_TRUE(player().wears("ZB006"));
    play("expect weaponView/ZB006\nexpect EquipitemLayer#1/putonButton\nexpect EquipitemLayer#6/autoUpgrade");
    // The first tap takes the piece off; the second falls on a slot that is now empty and must
    // change nothing.
    play("tap weaponView\nexpect EquipitemLayer#6/putonButton\ntap weaponView");
    EXPECT_TRUE(player().getEquipsList().empty());
}

TEST_F(Equipment, AtTheTopTheRowSaysSoAndChargesNothing) {
    // One below the top of 40, so a single upgrade reaches it.
    db().getEquip("ZB001").setLevel(39);
    play("open EquipSettingLayer\ntap EquipitemLayer#1/putonButton\nwait 4\ntap EquipitemLayer#1/autoUpgrade");
    play("tap Dialog/okSprite\nexpect EquipitemLayer#1/havingButton\nexpect-no EquipitemLayer#1/autoUpgrade");
    EXPECT_EQ(db().getEquip("ZB001").getLevel(), 40);
    EXPECT_FALSE(row(1).require("UI_updata2/reddot")->isVisible());
    EXPECT_FALSE(row(1).require("UI_updata2/Text_16")->isVisible()) << "no price for what is not charged";
    play("expect EquipitemLayer#1/propertyText \"装备已经最高级别\"");
    play("expect EquipitemLayer#1/UI_updata2/topText \"满级\"\nexpect-no EquipitemLayer#2/UI_updata2/topText");
    // At the top the button still answers, but with a message, and the purse keeps the fixture's
    // sums.
    play("tap EquipitemLayer#1/UI_updata2\nexpect Dialog \"装备已经最高级别\"\ntap okSprite\ncheck silver 500\ncheck "
         "coins 50000");
}

TEST_F(Equipment, OnEntryTheGuideMovesOnFromTheHelmetOnlyWhenItIsWornAndTheLaterPiecesComeFirst) {
    db().setEquipState("ZB002");
    // Owning the helmet is not enough: the count stays at 8 until it is worn, and then moves to 9
    // on the next entry.
    play("set pref.GuideCount 8\nopen EquipSettingLayer\nwait 0.1\ncheck pref.GuideCount 8");
    player().setEquipId("ZB002");
    play("open EquipSettingLayer\nwait 0.1\ncheck pref.GuideCount 9");

    db().setEquipState("ZB005");
    // The helmet is still worn here, yet the count stays at 8, because the newly owned ZB005 is
    // pointed out first.
    play("set pref.GuideCount 8\nset pref.EquipZB005 0\nopen EquipSettingLayer\nwait 0.1\ncheck pref.GuideCount 8");
    const auto* list = dynamic_cast<ListView*>(playtest::findTarget("equipListView"));
    ASSERT_TRUE(list);
    EXPECT_GT(list->offset(), 0) << "the list shows its later pieces";
    const auto* circle = playtest::findTarget("NewbieGuideLayer/circle");
    ASSERT_TRUE(circle);
    EXPECT_TRUE(list->boundsOnScreen().contains(circle->screenPosition())) << "the guide's piece is in view";
}

TEST_F(Equipment, TheGainsOfAStrengthenRiseApartAndBesideTheName) {
    // The last wait is short on purpose: the gains have to be caught while they are still on the
    // screen.
    play(
        "open EquipSettingLayer\ntap EquipitemLayer#1/putonButton\nwait 4\ntap EquipitemLayer#1/UI_updata2\nwait 0.45");
    std::vector<Rect> gains;
    std::vector<const Node*> open{&runningScene()};
    // Walks the whole scene with a list of nodes still to visit; a bitmap label with a plus sign
    // in it counts as a gain.
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (const auto* label = dynamic_cast<const BitmapLabel*>(node);
            label && label->text().find('+') != std::string::npos)
            gains.push_back(label->boundsOnScreen());
        for (const Node* child : node->children())
            open.push_back(child);
    }
    // With fewer than two there would be no pair to compare, and the loops below would prove
    // nothing.
    ASSERT_GE(gains.size(), 2U) << "a sword's strengthen raises its life and its attack";
    const Rect name = row(1).nameText->boundsOnScreen();
    for (std::size_t one = 0; one < gains.size(); ++one) {
        // Both sides must be positive for an overlap, so boxes that merely share an edge pass.
        EXPECT_FALSE(gains[one].intersection(name).width > 0 && gains[one].intersection(name).height > 0);
        for (std::size_t other = one + 1; other < gains.size(); ++other)
            EXPECT_FALSE(gains[one].intersects(gains[other])) << one << " meets " << other;
    }
}

class EquipmentOnAPhone : public Equipment {
protected:
    EquipmentOnAPhone()
        : Equipment({.platform = "store", .phone = std::make_shared<test::ScriptedPhone>(System::Ios)}) {}

    // The cast holds because the constructor put a ScriptedPhone into the options.
    test::ScriptedPhone& phone() { return static_cast<test::ScriptedPhone&>(*session.options().phone); }
};

TEST_F(EquipmentOnAPhone, AOneTapUpgradeThatWasNotPaidLeavesTheRowAsItWasAndMayBeTriedAgain) {
    play("open EquipSettingLayer\ntap EquipitemLayer#1/putonButton\nwait 4");
    play("tap EquipitemLayer#1/autoUpgrade\ntap Dialog/okSprite\nwait 0.5");
    // The first request ends without a "paySuccess", so the level must stay at 1 and the button
    // must come back.
    phone().answer(1, "callback", "cancelled");
    play("wait 0.5\nexpect EquipitemLayer#1/nameText \"青锋剑Lv1\"\nexpect EquipitemLayer#1/autoUpgrade");
    EXPECT_FALSE(shown("EquipitemLayer#1/Particles")) << "no sparkle for what was not bought";

    play("tap EquipitemLayer#1/autoUpgrade\ntap Dialog/okSprite\nwait 0.5");
    // The second try is a request of its own. The payment is reported first, naming the piece, and
    // the closing callback follows.
    phone().answer(2, "paySuccess", "4,ZB001");
    phone().answer(2, "callback", "success");
    play("wait 0.5\nexpect EquipitemLayer#1/nameText \"青锋剑Lv40\"\nexpect EquipitemLayer#1/havingButton");
}

} // namespace
} // namespace tarnvale
