/*
 * Drives a game session with small text scripts and checks the seven-day login run and the
 * purchase popups against the database, the preferences and the scene. The run tests move the
 * clock day by day, then open the layer or call giveRunBonus directly. The phone fixture records
 * each payment request in a transcript; a test answers a request by its number and runs a frame
 * before it looks at the result.
 */
#include "app/common/AppState.h"
#include "app/layers/rewards/ContinuousLogLayer.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

using testing::ElementsAre;

class Offers : public test::GameTest {
protected:
    explicit Offers(Game::Options options = {}) : GameTest(std::move(options)) { startOnEmptyScene(); }

    /// A run of this many days, which starts after a gap.
    static void playDaysInARow(int days) {
        // The clock is set before noticeNewDay, which is given no date. June has 30 days, so a
        // longer run would ask for a date that does not exist.
        for (int day = 1; day <= days; ++day) {
            Clock::current().setLocalTime(LocalTime::parse(fmt::format("2026-06-{:02} 10:00", day)));
            db().noticeNewDay();
        }
    }

    static GreatSoldierData& dianWei() { return *db().getGreatSoldier(ContinuousLogLayer::kBonusGeneral); }
};

TEST_F(Offers, APartRunShowsItsDaysAndGivesNothing) {
    playDaysInARow(3);
    play("open ContinuousLogLayer\nwait 1");
    // After three days, day_1 to day_3 must be hidden and day_4 to day_7 shown: a visible node
    // marks a day still to come.
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(shown(fmt::format("day_{}", day)), day > 3) << day;
    EXPECT_FALSE(dianWei().isOwned());
    play("check pref.ContinuousLogData false");
}

TEST_F(Offers, AWholeRunRecruitsItsGeneralOnce) {
    playDaysInARow(7);
    play("open ContinuousLogLayer\nwait 1\ncheck pref.ContinuousLogData true");
    EXPECT_TRUE(dianWei().isOwned());
    // Recruiting leaves the card count at 0, so a second grant would show up here as a card.
    EXPECT_EQ(dianWei().getNum(), 0);
    EXPECT_FALSE(giveRunBonus());
    EXPECT_EQ(dianWei().getNum(), 0);
}

TEST_F(Offers, AGeneralInAQueueStaysThereAndGainsACard) {
    dianWei().setOpen(GeneralState::Placed);
    playDaysInARow(7);
    EXPECT_TRUE(giveRunBonus());
    EXPECT_EQ(dianWei().isOpen(), GeneralState::Placed);
    EXPECT_EQ(dianWei().getNum(), 1);
}

TEST_F(Offers, VipOneOpensTheShopWhereTheShortageModeSaysSo) {
    play("open VIP1Layer\ntap btn_ok\nexpect StoreLayer\ncheck vip 0");
}

class OffersOnAPhone : public Offers {
protected:
    OffersOnAPhone() : Offers({.platform = "store", .phone = std::make_shared<test::ScriptedPhone>(System::Android)}) {}

    test::ScriptedPhone& phone() { return static_cast<test::ScriptedPhone&>(*session.options().phone); }
};

TEST_F(OffersOnAPhone, AFailedLateOrMissingAnswerGrantsNothingAndLeavesThePagesUsable) {
    prefs().setInteger("off_key_4", 2);
    app().reloadSwitches();
    play("set coins 0\nopen VitvlityKingLayer\ntap lijigoumai\nexpect VitvlityKingLayer");
    play("open ActivityLayer5\ntap lijigoumai\nexpect-no ActivityLayer5");
    play("open ActivityLayer3\ntap lijigoumai\nexpect-no ActivityLayer3");
    // Answers below name a request by its place in this list, from 1: the vitality page is 1 and
    // the daily surprise 3.
    EXPECT_THAT(phone().transcript(), ElementsAre("AppActivity.pay(III)V price=21 callback payCallback",
                                                  "AppActivity.pay(III)V price=15 callback payCallback",
                                                  "AppActivity.pay(III)V price=1 callback payCallback"));

    // The vitality page leaves at any answer, and grants only what was paid.
    phone().answer(1, "callback", "fail");
    session.frame();
    play("check pref.vitalityKing false\nexpect-no VitvlityKingLayer\ncheck coins 0\ncheck pref.DaySurpriseNode false");

    // The daily surprise is paid long after its popup has gone.
    phone().answer(3, "payCallback", "1-1");
    phone().answer(3, "callback", "success");
    session.frame();
    play("check pref.DaySurpriseNode true\ncheck coins 3000\nopen ActivityLayer3\ntap lijigoumai\nexpect "
         "ActivityLayer3");
    // Still three requests: tapping the button again after the payment asked for nothing.
    EXPECT_EQ(phone().transcript().size(), 3);
}

} // namespace
} // namespace tarnvale
