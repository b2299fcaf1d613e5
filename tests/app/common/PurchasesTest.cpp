/*
 * Covers what a purchase grants, stores, shows and reports, along with spending, upgrades and the
 * charge for a battle. Most tests call the granting functions directly and then compare balances,
 * preferences and the report text. The last two run on a scripted phone, where a purchase is
 * completed by answers that the test sends later. Both fixtures begin with coins, silver and
 * vitality at zero, so a balance checked after one purchase is exactly what that purchase gave.
 */
#include "app/common/AppState.h"
#include "app/common/BattleCharge.h"
#include "app/common/Currencies.h"
#include "app/common/Shortage.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

namespace tarnvale {
namespace {

using testing::HasSubstr;

class Purchases : public test::GameTest {
protected:
    // The options go to the base first, because the game is started with them, and the balances
    // are cleared once an empty scene stands.
    explicit Purchases(Game::Options options = {}) : GameTest(std::move(options)) {
        startOnEmptyScene();
        play("set coins 0\nset silver 0\nset vitality 0");
    }

    // Counts an owned general as one and adds its spare cards, so a general received twice still
    // counts twice.
    static Amount generalCopies() {
        Amount copies = 0;
        for (const GreatSoldierData* general : db().getGreatSoldierList())
            copies += general->isOwned() + general->getNum();
        return copies;
    }
};

TEST_F(Purchases, EveryProductGrantsStoresShowsAndReports) {
    // The rows run in one game and depend on their order. The first purchase of a silver pack is
    // doubled and the second is not: 80 silver, then 40, while the report says 40 both times. The
    // running payment total follows the prices: 5 + 5 = 10, then 2 × 10 and 2 × 30 more make 90.
    const struct {
        Product product;
        const char* checks;
        const char* report;
    } cases[] = {
        {Product::SmallSilverPack,
         "check silver 80\ncheck pref.firstDouble5 true\ncheck pref.FirstPayNodeFlag 1\nexpect \"获得80元宝,请查收\"",
         "yuan=5 channel=2 silver=40"},
        {Product::SmallSilverPack, "check silver 40\ncheck pref.EverytimePayCount 10\nset pref.FirstPayNodeFlag 2",
         "yuan=5 channel=2 silver=40"},
        {Product::MiddleSilverPack, "check silver 200\ncheck pref.firstDouble10 true\ncheck pref.FirstPayNodeFlag 2",
         "yuan=10 channel=2 silver=100"},
        {Product::MiddleSilverPack, "check silver 100\ncheck pref.OnlyOneAppleFlag false",
         "yuan=10 channel=2 silver=100"},
        {Product::LargeSilverPack, "check silver 1000\ncheck pref.OnlyOneAppleFlag true",
         "yuan=30 channel=2 silver=500"},
        {Product::LargeSilverPack, "check silver 500\ncheck pref.EverytimePayCount 90\ncheck pref.vipGoldNum 0",
         "yuan=30 channel=2 silver=500"},
        {Product::VitalityPack, "check vitality 90\ncheck pref.firstDouble6 true\nexpect \"获得90体力,请查收\"",
         "yuan=6 channel=2 \"30体力\" count=1 price=1"},
        {Product::VitalityPack, "check vitality 30", "yuan=6 channel=2 \"30体力\" count=1 price=1"},
        {Product::SmallLuckyBag,
         "check coins 188888\ncheck pref.raffleTicketAdv 1\nexpect YanhuaLayer\nuntil \"治疗 lv1\" 2",
         "yuan=12 channel=2 \"诚意小福袋\""},
        {Product::BigLuckyBag, "check coins 388888\ncheck pref.raffleTicketAdv 4\nuntil \"赵云 x1\" 5",
         "yuan=25 channel=2 \"超值大福袋\""},
        {Product::Vip, "check vip 1\nexpect \"获得VIP1特权\"\nset vip 3", "yuan=20 channel=2 \"VIP特权\""},
        {Product::Vip, "check vip 3", "yuan=20 channel=2 \"VIP特权\""},
        {Product::UnlimitedVitality, "check pref.vitalityKing true\nexpect \"体力无限开启\"",
         "yuan=20 channel=2 \"体力王\""},
        {Product::DailySurprise,
         "check pref.DaySurpriseNode true\nexpect-asked app.layers.TreasureResultLayer\nuntil \"元宝 x20\" 2",
         "yuan=1 channel=2 \"每日惊喜\""},
    };
    for (const auto& [product, checks, report] : cases) {
        SCOPED_TRACE(int(product));
        // Balances are cleared for each row, but preferences are kept, because the first-purchase
        // marks must carry over to the next row.
        play("set coins 0\nset silver 0\nset vitality 0");
        // Remembering the length lets the row look at its own report alone. Without it a repeated
        // product would match the text left by its first purchase.
        const std::size_t earlier = reports().size();
        directByRMB(product);
        play(checks);
        EXPECT_THAT(reports().substr(earlier), HasSubstr(report));
    }
    // The daily surprise is the last row and the balances were cleared before it, so these amounts
    // come from that product.
    EXPECT_GE(player().getCoins(), 3000);
    EXPECT_GE(player().getSilver(), 20);
}

TEST_F(Purchases, TheLuckyBagsHoldTheirGeneralsSkillsAndGems) {
    directByRMB(Product::SmallLuckyBag);
    directByRMB(Product::BigLuckyBag);
    EXPECT_TRUE(db().getGreatSoldier("GW034")->isOwned());
    EXPECT_TRUE(db().getGreatSoldier("GW032")->isOwned());
    // The figure covers both bags together and includes duplicates that turned into cards.
    EXPECT_EQ(generalCopies(), 5);
    EXPECT_TRUE(db().getSkill("S006").isOpen());
    EXPECT_EQ(db().getSkill("S004").getSkillLevel(), 9);
    Amount gems = 0;
    for (const GemData* gem : db().getGemList())
        gems += gem->getNum();
    EXPECT_EQ(gems, 5);
}

TEST_F(Purchases, SilverBoughtSinceVipOneLeadsToTwoAndThree) {
    // The counter moves from VIP 1 on: at VIP 0 even the large pack leaves it at 0. Reaching 100
    // leads to VIP 2 and 500 to VIP 3, so 459 + 40 = 499 stays at 2 while 460 + 40 = 500 rises. A
    // first pack counts at its plain size, as 40 + 40 = 80 shows.
    const struct {
        int vip, bought;
        Product pack;
        int vipAfter, boughtAfter;
    } cases[] = {
        {0, 0, Product::LargeSilverPack, 0, 0},     {1, 40, Product::SmallSilverPack, 1, 80},
        {1, 0, Product::MiddleSilverPack, 2, 100},  {1, 0, Product::LargeSilverPack, 3, 500},
        {2, 459, Product::SmallSilverPack, 2, 499}, {2, 460, Product::SmallSilverPack, 3, 500},
    };
    for (const auto& [vip, bought, pack, vipAfter, boughtAfter] : cases) {
        // Unlimited vitality is switched off before each row, so finding it on afterwards shows
        // that VIP 3 brought it.
        play(fmt::format("set vip {}\nset pref.vipGoldNum {}\nset pref.vitalityKing false", vip, bought));
        directByRMB(pack);
        play(fmt::format("check vip {}\ncheck pref.vipGoldNum {}\ncheck pref.vitalityKing {}", vipAfter, boughtAfter,
                         vipAfter == 3));
    }
}

TEST_F(Purchases, TheQuestionAndThePurchaseAgreeOnThePack) {
    EXPECT_EQ(silverPackFor(99), Product::MiddleSilverPack);
    EXPECT_THAT(getShowText(Currency::Silver, 99), HasSubstr("100元宝"));
    // A shortage of exactly 100 already asks for the larger pack, while 99 is still met by the one
    // of 100.
    EXPECT_EQ(silverPackFor(100), Product::LargeSilverPack);
    play("set pref.off_key_5 2");
    app().reloadSwitches();
    // With this switch at 2, even a shortage of 1 is offered the pack of 500.
    EXPECT_THAT(getShowText(Currency::Silver, 1), HasSubstr("500元宝"));
}

TEST_F(Purchases, AnAnswerThatNamesNothingChangesNothing) {
    // The snapshot takes in the stored entries as a whole, so a stray write to any of them would
    // fail the comparison.
    const Entries before = Native::current().entries();
    // A purchase answer has two numbers joined by a dash. These miss a part, use another
    // separator, carry trailing text or a negative or huge number, or name an unknown product.
    for (const char* payload : {"", "2", "2-", "2-7", "x-10", "2+10", "2-10x", "2--5", "2-99999999999999"})
        paySuccess(payload);
    // An upgrade answer is a type and an item id joined by a comma. The last one pairs an existing
    // equipment id with the type of another kind of item.
    for (const char* payload : {"", "4", "9,ZB003", "x,ZB003", "4,ZB999", "1,ZB003"})
        autoUpgradeCall(payload);
    EXPECT_EQ(Native::current().entries(), before);
    EXPECT_EQ(reports(), "");
}

TEST_F(Purchases, AOneTapUpgradeRaisesItsItemToTheTop) {
    for (const auto& [type, id] : {std::pair{UpgradeType::General, "GW031"},
                                   {UpgradeType::Skill, "S001"},
                                   {UpgradeType::Troop, "GW001"},
                                   {UpgradeType::Equipment, "ZB003"}})
        autoUpgrade({type, id});
    EXPECT_EQ(db().getGreatSoldier("GW031")->getLevel(), 40);
    EXPECT_EQ(db().getSkill("S001").getSkillLevel(), 9);
    // A troop's top is counted in strengthening steps, 10 of them, and its level stays at 1. The
    // other three kinds are raised by level.
    EXPECT_EQ(db().getSoldier("GW001").getStrengthenNum(), 10);
    EXPECT_EQ(db().getSoldier("GW001").getLevel(), 1);
    EXPECT_EQ(db().getEquip("ZB003").getLevel(), 40);
}

TEST_F(Purchases, AChargeIsAllOrNothingAndOnlySilverIsCounted) {
    play("set silver 50\nset coins 500");
    // One silver more than the balance is refused outright, and so is a negative price. Neither
    // may touch the balance, which the zero checks below rely on.
    EXPECT_FALSE(consumption(Currency::Silver, 51, "too dear"));
    EXPECT_FALSE(consumption(Currency::Coins, -1));
    EXPECT_TRUE(consumption(Currency::Coins, 500, "coins"));
    // Plain spending takes the silver without a report and without adding to the task count.
    EXPECT_TRUE(spend({Currency::Silver, 20}));
    EXPECT_EQ(reports(), "");
    EXPECT_TRUE(consumption(Currency::Silver, 30, "buy S002"));
    play("check silver 0\ncheck coins 0");
    EXPECT_THAT(reports(), HasSubstr("buy S002"));
    // Of the 50 silver gone, 20 went through plain spending and 30 through consumption, and just
    // the 30 are counted.
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::SilverSpent), 30);
}

TEST_F(Purchases, WhatIsOwnedAlreadyBecomesCardsOrSilverAndNeverGetsWorse) {
    openGreatSoldier("GW031", 3);
    db().getGreatSoldier("GW031")->setOpen(GeneralState::Placed);
    openGreatSoldier("GW031");
    openGreatSoldier("GW001");
    // The first call gives the general and two cards, and the repeat adds a third card. The
    // general also keeps its place in the line-up.
    EXPECT_EQ(db().getGreatSoldier("GW031")->getNum(), 3);
    EXPECT_EQ(player().getGreatSoldier1(), "GW031");

    openSkill("S004", 5);
    openSkill("S004", 2);
    // A lower level offered later leaves the higher one standing.
    EXPECT_EQ(db().getSkill("S004").getSkillLevel(), 5);

    openEquip("ZB006");
    play("check silver 0");
    openEquip("ZB006");
    // The first copy is the piece itself and pays nothing, while the second is turned into 100
    // silver.
    play("check silver 100");
}

TEST_F(Purchases, ABattleTakesVitalityFirstAndProvenderOnlyIfThereIsEnough) {
    const Amount cost = storyVitality(), rations = player().getProvenderExpend().getNormalExpend();
    // Each balance covers one battle and falls one short of two, so the second battle cannot be
    // paid with vitality.
    play(fmt::format("set vitality {}\nset provender {}", 2 * cost - 1, 2 * rations - 1));
    EXPECT_TRUE(chargeStoryBattle().value().isOpenSpecial_);
    play(fmt::format("set provender {}", rations));
    // Holding exactly one ration is refused, and the check below finds the ration still there.
    EXPECT_FALSE(chargeStoryBattle());
    play(fmt::format("check provender {}\nset provender {}\nset pref.vitalityKing true", rations, rations - 1));
    // Unlimited vitality lets the battle start although both balances are too low, and it takes
    // nothing from either. The flag is off here, unlike after a battle paid with vitality.
    EXPECT_FALSE(chargeStoryBattle().value().isOpenSpecial_);
    play(fmt::format("check vitality {}\ncheck provender {}", cost - 1, rations - 1));
}

class PurchasesOnAPhone : public Purchases {
protected:
    PurchasesOnAPhone()
        : Purchases({.platform = "store", .phone = std::make_shared<test::ScriptedPhone>(System::Ios)}) {}

    // The cast holds because the constructor above puts a ScriptedPhone into these options.
    test::ScriptedPhone& phone() { return static_cast<test::ScriptedPhone&>(*session.options().phone); }
};

TEST_F(PurchasesOnAPhone, AnAnswerAfterItsScreenHasGoneStillGrantsAndTouchesNothingDead) {
    play("set pref.off_key_4 2");
    app().reloadSwitches();
    const auto frame = runningScene().add<TitleBgLayer>();
    int redraws = 0;
    // Mode 2 sends the request without a question, so it is already waiting on the phone when the
    // frame is removed.
    handleShortage(*frame, {.currency = Currency::Silver, .afterBuying = [&] { ++redraws; }});
    offerAutoUpgrade(*frame, UpgradeType::Skill, "S001", [&] { ++redraws; });
    frame->removeFromParent();
    // Nothing is granted until the phone has answered.
    play("wait 1\ncheck silver 0");

    phone().answer(1, "payCallback", "3-10");
    phone().answer(1, "callback", "success");
    phone().answer(2, "paySuccess", "2,S001");
    phone().answer(2, "callback", "success");
    // The answer names the pack of 100 and it is the first of its kind, so 2 × 100 arrives.
    play("wait 1\ncheck silver 200");
    EXPECT_EQ(db().getSkill("S001").getSkillLevel(), 9);
    // The grants belong to the player and go through, but the redraws belonged to the frame and
    // must be dropped with it.
    EXPECT_EQ(redraws, 0);
}

TEST_F(PurchasesOnAPhone, ThePackageQuestionStaysOpenWhereAnAppCannotEndItself) {
    play("open ConfirmLayer2\ntap okSprite\ncheck pref.forceUpdate true\nexpect Dialog");
    // On this system the confirm button stores the choice, yet the question has to remain because
    // the game goes on running.
    EXPECT_FALSE(session.game().hasEnded());
}

} // namespace
} // namespace tarnvale
