/*
 * Checks two things that change while nobody plays: plants, whose state follows the clock, and
 * mails, which carry rewards. Plants are added with a chosen moment and then read, harvested or
 * dug up. Mails are created, claimed, deleted and withdrawn, with restarts in between to show what
 * the save keeps. In both cases a reward must be paid once, however often it is asked for.
 */
#include "support/native/NativeTest.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using GardenTest = test::NativeTest;
using MailTest = test::NativeTest;

// Keeps the order of the list, so that ElementsAre checks the order of the mails as well as their
// titles.
std::vector<std::string> mailTitles() {
    std::vector<std::string> titles;
    for (const MailData* mail : DDbManager::getShareInstance().getMailList())
        titles.push_back(mail->getTitle());
    return titles;
}

TEST_F(GardenTest, PlantsRipenAndWitherWhileTheGameIsClosed) {
    createPlayer();
    const std::int64_t now = clock.unixTime();
    // The moments run from now + 60 down to now + 51. The first plant is dug up below, which
    // leaves nine and makes now + 59 the latest.
    for (int count = 0; count < 10; ++count)
        db().addPlant(7, now + 60 - count);
    EXPECT_EQ(db().addPlant(1, now - 300).getState(), PlantState::Ripe);
    db().getPlantsList().front()->shovel();

    restart();
    db().updateDB();
    const PlantData& wheat = *db().getPlantsList().back();
    const PlantData& slowest = *db().getPlantsList().front();
    EXPECT_EQ(wheat.getID(), "PG001");
    EXPECT_EQ(db().countPlants("PG007"), 9);
    EXPECT_EQ(db().getMaxTimeForPlant("PG007"), now + 59);
    EXPECT_EQ(db().getMaxTimeForPlant("PG002"), 0);
    EXPECT_EQ(slowest.getState(), PlantState::Growing);
    // Nothing is called between moving the clock and reading the state, so the state must be
    // worked out from the time when it is asked for.
    clock.advance(24h);
    EXPECT_EQ(slowest.getState(), PlantState::Ripe);
    clock.advance(48h);
    EXPECT_EQ(slowest.getState(), PlantState::Withered);
}

TEST_F(GardenTest, OnlyAStandingRipePlantYieldsAndOnlyOnce) {
    createPlayer().setProvender(0);
    const std::int64_t anHourAgo = clock.unixTime() - 3600;
    // Two plants that must yield nothing: the first is old enough but was never added to the
    // garden, the second stands there but has only just been started.
    db().newPlant(5, anHourAgo).harvests();
    db().addPlant(5, clock.unixTime()).harvests();
    EXPECT_EQ(player().getProvender(), 0);

    // Each plant is harvested twice, and the second time must give nothing even though the object
    // is still at hand. Two paid harvests make three provisions, so the VIP level has to raise the
    // yield. The unripe plant from above is the one left standing.
    for (const int vip : {1, 2}) {
        player().setVip(vip);
        PlantData& plant = db().addPlant(5, anHourAgo);
        plant.harvests();
        plant.harvests();
    }
    EXPECT_EQ(player().getProvender(), 3 * db().newPlant(5).getProvision());
    EXPECT_EQ(counters().count(TaskPeriod::Today, TaskEvent::PlantHarvested), 2);
    EXPECT_EQ(db().getPlantsList().size(), 1);
}

TEST_F(GardenTest, EachSpeedLevelShortensTheCyclesByThePercentageShown) {
    const int slow = db().newPlant(7).getCycle();
    // The percentage is a speed, so the cycle is divided by it: at level 10 a cycle of 1000 would
    // become 1000 * 100 / 259, about 386. Half a unit of tolerance leaves room for rounding.
    for (const auto& [level, percent] : {std::pair{1, 110}, {2, 121}, {3, 133}, {10, 259}}) {
        prefs().setInteger("PLANTSPEED", level);
        EXPECT_NEAR(db().newPlant(7).getCycle(), slow * 100.0 / percent, 0.5) << level;
    }
}

TEST_F(MailTest, AMailOutlivesARestartAndPaysOnce) {
    const Amount coins = createPlayer().getCoins();
    db().createMail({.title = "铜钱", .content = "15000铜钱", .item = "P0003", .num = 15000}).read();
    db().createMail({.title = "宝石", .item = "BS01001", .num = 5});
    restart();
    // The newest mail comes first.
    ASSERT_THAT(mailTitles(), ElementsAre("宝石", "铜钱"));
    MailData& purse = *db().getMailList().back();
    EXPECT_EQ(purse.getState(), MailState::Read);
    EXPECT_EQ(purse.getTime(), "2026-03-02 09:00");

    for (MailData* mail : db().getMailList()) {
        mail->obtain();
        // Reading a mail after claiming it must not make it claimable again.
        mail->read();
        mail->obtain();
    }
    EXPECT_EQ(player().getCoins(), coins + 15000);
    EXPECT_EQ(db().getGemData("BS01001")->getNum(), 5);

    purse.deleteMail();
    // A deleted mail pays nothing, even through a reference taken before.
    purse.obtain();
    restart();
    EXPECT_THAT(mailTitles(), ElementsAre("宝石"));
    EXPECT_EQ(player().getCoins(), coins + 15000);
}

TEST_F(MailTest, AVipMailPaysThePackageThatItsPageShows) {
    createPlayer().setCoins(0);
    // No item or number is given, so what is paid has to come from the trigger.
    db().createMail({.title = "VIP2礼包", .trigger = MailTrigger::Vip2}).obtain();
    EXPECT_EQ(player().getExp(), 500);
    EXPECT_EQ(player().getCoins(), 5000);
}

TEST_F(MailTest, StaminaMailsComeAndGoWithTheirWindows) {
    createPlayer().setVitality(0);
    EXPECT_THAT(mailTitles(), IsEmpty());
    db().createMail({.title = "通知", .trigger = MailTrigger::Advert});
    for (int day = 0; day < 2; ++day) {
        // In the second round this brings back a mail that was claimed and deleted in the first,
        // and it must pay again.
        db().setMailState(StaminaMail::Noon, MailState::New);
        restart();
        ASSERT_THAT(mailTitles(), ElementsAre("午间体力", "通知"));
        db().getMailList().front()->obtain();
        db().getMailList().front()->deleteMail();
    }

    db().setMailState(StaminaMail::Evening, MailState::New);
    MailData& supper = *db().getMailList().front();
    // Withdrawn before it is claimed, so the claim below pays nothing. The final vitality is that
    // of the two noon mails, each worth as much as this one.
    db().setMailState(StaminaMail::Evening, MailState::Withdrawn);
    supper.obtain();
    EXPECT_THAT(mailTitles(), ElementsAre("通知"));
    EXPECT_EQ(player().getVitality(), 2 * supper.getNum());
}

} // namespace
} // namespace tarnvale
