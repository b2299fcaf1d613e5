/*
 * Works the troop rows, the detail panel and the mutation panel, and checks the purse, the saved
 * soldiers and the loadout of the next battle. What happens when money is short depends on the
 * off_key_4 switch, which is set through setMode before a button is tapped. The last fixture runs
 * the same screen on a scripted phone, where the test itself answers each payment request.
 */
#include "app/common/AppState.h"
#include "app/common/TitleBgLayer.h"
#include "native/battle/BattleNode.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

namespace tarnvale {
namespace {

struct Troops : test::GameTest {
    // The options are a parameter so that a derived fixture can run the same setup on another
    // platform.
    explicit Troops(Game::Options options = {}) : GameTest(std::move(options)) {
        startOnEmptyScene();
        reopen();
    }

    void reopen() {
        if (Node* screen = playtest::findTarget("CorpsLayerA"))
            screen->ancestor<TitleBgLayer>()->removeFromParent();
        play("open CorpsLayerA");
    }

    // Writing the preference is not enough: the app takes the new mode over in reloadSwitches.
    static void setMode(int mode) {
        prefs().setInteger("off_key_4", mode);
        app().reloadSwitches();
    }

    static SoldierData& duck() { return db().getSoldier("GW004"); }
    static SoldierData& rats() { return db().getSoldier("GW001"); }
};

TEST_F(Troops, ARowPaysTheExactPriceAndWhenOneIsShortTakesTheWayOfTheSwitch) {
    // The duck costs 40 silver; strengthening the rats from level 0 costs 300 coins.
    const struct {
        const char* action;
        int mode;
        // How far the purse falls below the price: 1 leaves 39 silver for the duck or 299 coins
        // for the rats.
        Amount shortBy;
        const char* then;
        // Whether the row's own action went through. A top-up alone does not count: in mode 2 the
        // 299 coins become 299 + 15000 = 15299 for 10 of the 100 silver, yet the rats are not
        // strengthened.
        bool done;
    } cases[] = {
        {"buy", 1, 0, "check silver 0", true},
        {"buy", 2, 0, "check silver 0", true},
        {"buy", 3, 0, "check silver 0\nexpect-no Dialog", true},
        {"buy", 1, 1,
         "expect Dialog 当前余额不足，前往商城购买\ntap okSprite\nexpect-asked app.layers.StoreLayer\n"
         "until StoreLayer\nwait 1\ntap backButton\nuntil-no StoreLayer",
         false},
        {"buy", 2, 1, "expect-no Dialog\ncheck silver 239", false},
        {"buy", 3, 1, "expect Dialog 元宝不足，是否购买100元宝,仅需10元\ntap closeSprite\ncheck silver 39", false},
        {"strengthen", 1, 0, "check coins 0", true},
        {"strengthen", 2, 0, "check coins 0", true},
        {"strengthen", 3, 0, "check coins 0", true},
        {"strengthen", 1, 1, "expect Dialog 当前余额不足\ntap closeSprite\ncheck coins 299", false},
        {"strengthen", 2, 1, "expect-no Dialog\ncheck coins 15299\ncheck silver 90", false},
        {"strengthen", 3, 1, "expect Dialog 铜钱不足，是否购买15000铜钱，仅需10元宝\ntap okSprite\ncheck coins 15299",
         false},
    };
    for (const auto& [action, mode, shortBy, then, done] : cases) {
        SCOPED_TRACE(fmt::format("{} in mode {}, short by {}", action, mode, shortBy));
        // The cases share one game, so everything an earlier one may have changed is put back
        // first.
        duck().setOpen(false);
        rats().setLevel(0);
        prefs().setBool("firstDouble10", false);
        setMode(mode);
        // The string_view makes this a comparison of text; two plain pointers would be compared by
        // address.
        const bool buying = action == std::string_view("buy");
        // For strengthening, 100 silver are at hand, so that the 10 paid for a pack of coins show
        // up as 90.
        play(fmt::format("set silver {}\nset coins {}", buying ? 40 - shortBy : 100, buying ? 0 : 300 - shortBy));
        // The rows must be built again from the values just put back before one of them is tapped.
        reopen();
        play(buying ? "tap CorpsObjectA#2/corps_object_button5" : "tap CorpsObjectA#1/corps_object_button3");
        play(then);
        // Strengthening counts only if it went up by exactly one level, from 0 to 1.
        EXPECT_EQ(buying ? duck().isOpen() : rats().getStrengthenNum() == 1, done);
    }
}

TEST_F(Troops, ThePanelCountsTheMoneyWhenOkIsPressed) {
    // The price of 40 is covered when the question appears and no longer covered when OK is
    // tapped. The payment must look at the purse again, and neither take the 39 nor hand over the
    // duck.
    play("set silver 40\ntap CorpsObjectA#2/corps_object_name\ntap corps_object_info_button2");
    play("expect Dialog 是否花40元宝购物该佣兵？\nset silver 39\ntap okSprite");
    play("expect Dialog 当前余额不足，前往商城购买\ncheck silver 39");
    EXPECT_FALSE(duck().isOpen());
}

TEST_F(Troops, WhatTheScreenChangesIsWhatTheNextBattleFields) {
    play("set silver 100\nset coins 1000\ntap CorpsObjectA#1/corps_object_button2");
    // Taken after the rats have joined the corps, as the loadout holds no troop before, and ahead
    // of any upgrade, to serve as the baseline.
    const Stats before = BattleNode::playersLoadout().troops.at(0).stats;
    play("tap CorpsObjectA#1/corps_object_button3\ntap CorpsObjectA#1/corps_object_button6\ntap Dialog/okSprite");
    // Mutation needs the top level, so it has to follow the one-tap upgrade. It costs 50 of the
    // 100 silver.
    play("tap CorpsObjectA#1/corps_object_button4\ntap AberranceLayer/okSprite\ncheck silver 50");
    const battle::Loadout loadout = BattleNode::playersLoadout();
    ASSERT_EQ(loadout.troops.size(), 1u);
    EXPECT_EQ(loadout.troops[0].id, "GW002");
    EXPECT_GT(loadout.troops[0].stats.life, before.life);
    // The mutated form is also entered in the handbook as owned.
    EXPECT_EQ(db().getIllustrate().at("GW002"), Illustrate::Owned);
}

TEST_F(Troops, AMutationThatCannotBePaidOrIsNotDueChangesNothing) {
    // At the top level only the money can stand in the way, and 49 is one short of the price.
    rats().setLevel(kMaxStrengthen);
    play("set silver 49");
    reopen();
    play("tap CorpsObjectA#1/corps_object_button4\ntap AberranceLayer/okSprite");
    play("expect-sound music/no.mp3\nexpect Dialog 当前余额不足\ncheck silver 49");
    EXPECT_EQ(rats().getId(), "GW001");

    // Below the top level the panel still offers it, and explains.
    rats().setLevel(9);
    play("set silver 500\ntap closeSprite\ntap CorpsObjectA#1/corps_object_name\ntap corps_info_button");
    play("expect AberranceLayer 士兵需要升级至满级才能进行变异！\ntap AberranceLayer/okSprite\ncheck silver 500");
    // getLevel is not the counterpart of setLevel: it reads 1 although 9 was just set. The
    // strengthening that setLevel writes is read with getStrengthenNum.
    EXPECT_EQ(rats().getLevel(), 1);
}

struct TroopsOnAPhone : Troops {
    TroopsOnAPhone() : Troops({.platform = "store", .phone = std::make_shared<test::ScriptedPhone>(System::Ios)}) {}

    // The cast holds because the constructor above puts a ScriptedPhone into the options.
    test::ScriptedPhone& phone() { return static_cast<test::ScriptedPhone&>(*session.options().phone); }
};

TEST_F(TroopsOnAPhone, AOneTapUpgradeThatIsNotPaidLeavesTheRowAsItWas) {
    setMode(2);
    play("tap CorpsObjectA#1/corps_object_button2\ntap CorpsObjectA#1/corps_object_button6");
    // Requests are numbered from 1 in the order in which the taps make them. A cancelled one gets
    // just the callback, a paid one gets paySuccess with the goods first and then the callback.
    phone().answer(1, "callback", "cancel");
    play("wait 1\nexpect CorpsObjectA#1/corps_object_level lv.0\nexpect CorpsObjectA#1/corps_object_button6");
    play("expect-no CorpsObjectA#1/intensify.plist");

    // Tried again and paid, it lands, also when the answer comes after the screen has gone.
    play("tap CorpsObjectA#1/corps_object_button6");
    phone().answer(2, "paySuccess", "3,GW001");
    phone().answer(2, "callback", "success");
    play("wait 0.1\nexpect CorpsObjectA#1/corps_object_level lv.10\nexpect CorpsObjectA#1/intensify.plist");
    // Back to level 0, so that the third request has something to raise.
    rats().setLevel(0);
    reopen();
    play("tap CorpsObjectA#1/corps_object_button6");
    // The row that asked is gone before the answer comes, so the upgrade is checked on the saved
    // soldier and not on the screen.
    reopen();
    phone().answer(3, "paySuccess", "3,GW001");
    phone().answer(3, "callback", "success");
    play("wait 1");
    EXPECT_EQ(rats().getStrengthenNum(), kMaxStrengthen);
}

} // namespace
} // namespace tarnvale
