/*
 * Moves the fixture's clock from date to date and checks what a new day changes in the save: the
 * day count, the values renewed daily, the login run, the reward calendar and the daily tasks,
 * next to trophies that keep their progress. A test brings a day about either by setDate and
 * restart, or by comeBackAfter, which stays in the running game. Events reach the tasks through
 * counters().statistics and are read back from the task lists.
 */
#include "support/native/NativeTest.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;

class DaysTest : public test::NativeTest {
protected:
    // The clock has to move first, because noticeNewDay judges the date it finds. A jump of
    // several days is noticed once, as a single visit with missed days before it.
    void comeBackAfter(int days) {
        clock.advance(days * 24h);
        db().noticeNewDay();
    }
    static long runLength() { return std::ranges::count_if(db().getContLoginList(), &ContLoginData::isOpen); }
    // A cell stops counting once it is claimed, so this is not the number of days reached.
    static long claimableCells() { return std::ranges::count_if(db().getLoginRewardList(), &LoginRewardData::isCan); }

    // For an unknown id, find returns the end, the index equals the size, and at() throws instead
    // of reading past the list.
    static TaskData& task(const std::vector<TaskData*>& list, std::string_view id) {
        return *list.at(std::ranges::find(list, id, &TaskData::getId) - list.begin());
    }
};

TEST_F(DaysTest, OnlyALaterDateIsANewDay) {
    setDate("2026-03-02 23:59:58");
    createPlayer();
    // A visit counts only if its date is later than the latest one seen. One second across
    // midnight is enough, and the same day of the next month counts too. After 2027-01-01, two
    // visits in June 2026 and the return to 2027-01-01 add nothing. Five rows are new, so the
    // count ends at 6.
    const std::pair<const char*, bool> visits[] = {
        {"2026-03-02 23:59:59", false}, {"2026-03-03 00:00", true},  {"2026-03-03 23:00", false},
        {"2026-04-03 09:00", true},     {"2026-12-31 09:00", true},  {"2027-01-01 08:00", true},
        {"2026-06-01 09:00", false},    {"2026-06-02 09:00", false}, {"2027-01-01 09:00", false},
        {"2028-01-01 09:00", true},
    };
    int days = 1;
    for (const auto& [moment, isNew] : visits) {
        // Zeroed before each visit, so that a 3 afterwards can only come from this restart, and a
        // 0 shows that nothing was renewed.
        prefs().setInteger("TrialsNum", 0);
        setDate(moment);
        restart();
        days += isNew;
        EXPECT_EQ(prefs().getInteger("TrialsNum"), isNew ? 3 : 0) << moment;
        EXPECT_EQ(prefs().getInteger("daysNum"), days) << moment;
        // Nothing is claimed here, so each counted visit opens one cell, and the months skipped
        // between visits open none.
        EXPECT_EQ(claimableCells(), days) << moment;
    }
}

TEST_F(DaysTest, ANewDayRenewsTheDailyValuesAndNoOthers) {
    comeBackAfter(3);
    createPlayer();
    EXPECT_EQ(prefs().getInteger("daysNum"), 1) << "days before the player do not count";
    const auto spent = {"TrialsBuyNum", "vipShilian",      "vipPuTong", "vipGaoJi",
                        "vipdoubleexp", "DaySurpriseNode", "vipReward"};
    // Each value starts from 1, so the 0 expected below must come from the renewal and not from a
    // missing key.
    for (const char* key : spent)
        prefs().setInteger(key, 1);
    prefs().setBool("dayFirstTreasure", false);
    // Not a daily value: it has to come through the new day unchanged.
    prefs().setInteger("raffleTicket", 2);

    comeBackAfter(1);
    for (const char* key : spent)
        EXPECT_EQ(prefs().getInteger(key), 0) << key;
    EXPECT_TRUE(prefs().getBool("dayFirstTreasure"));
    EXPECT_EQ(prefs().getInteger("raffleTicket"), 2);
}

TEST_F(DaysTest, TheRunBreaksOnAMissedDayAndStartsAgainWhenFull) {
    createPlayer();
    comeBackAfter(1);
    // Index 1 is the second day in a row, the one just reached.
    ContLoginData& second = *db().getContLoginList()[1];
    EXPECT_TRUE(second.getCurrent());
    second.setCurrent(false);
    EXPECT_FALSE(second.getCurrent());

    // Going two days ahead skips a date, so the run falls back to 1. The last pass of the loop
    // checks a full run and then adds one more day, which opens a new run of 1.
    comeBackAfter(2);
    for (int day = 1; day <= kLoginRunDays; ++day) {
        EXPECT_EQ(runLength(), day);
        comeBackAfter(1);
    }
    EXPECT_EQ(runLength(), 1);
}

TEST_F(DaysTest, TheCalendarStartsAgainOnlyWhenAllOfItIsClaimed) {
    createPlayer();
    const auto cells = db().getLoginRewardList();
    // Claimed on the first day, before the second cell is open. Had this early claim counted, 29
    // cells would be claimable below instead of 30.
    cells[1]->getReward();
    // More days than the calendar has cells: while cells are unclaimed it stays full and does not
    // start over.
    for (int day = 0; day < 35; ++day)
        comeBackAfter(1);
    EXPECT_EQ(claimableCells(), 30);

    std::ranges::for_each(cells, &LoginRewardData::getReward);
    EXPECT_EQ(claimableCells(), 0);
    comeBackAfter(1);
    EXPECT_EQ(claimableCells(), 1);
    // The last cell was claimed above, so its cleared mark shows that the whole calendar was
    // renewed, not just its first cell.
    EXPECT_FALSE(cells[29]->isReward());
}

TEST_F(DaysTest, ADailyTaskPaysOnceADayWhileTrophiesCountOn) {
    const Amount coins = createPlayer().getCoins();
    TaskData& daily = task(db().getDayTaskList(), "battles3");
    counters().statistics(TaskEvent::BattleEntered, 2);
    // Two battles of the three needed: claiming early must neither pay nor mark the task as
    // rewarded.
    daily.reward();
    EXPECT_FALSE(daily.isReward());
    counters().statistics(TaskEvent::BattleEntered);
    // The third battle completes the task, and reset() must not undo that. Of the two claims that
    // follow, one pays.
    counters().reset();
    daily.reward();
    daily.reward();
    EXPECT_EQ(player().getCoins(), coins + daily.getCoins());
    EXPECT_EQ(player().getLevel(), 2) << "its experience counts at once";

    comeBackAfter(1);
    EXPECT_FALSE(daily.isFinish() || daily.isReward());
    // The new day clears the daily task, but the trophy fed by the same three battles keeps them.
    EXPECT_EQ(task(db().getCupTaskList(), "battles30").getTargetFinishNum(), 3);
}

TEST_F(DaysTest, ArgumentsNarrowACountAndNothingCountsTwice) {
    // Both casts count for cast50, while thunder30 takes only one of the two skills. Of the two
    // GemComposed calls, compose5 and heart1 get one each, so a single call must not raise both.
    counters().statistics(TaskEvent::SkillCast, 1, "S001");
    counters().statistics(TaskEvent::SkillCast, 1, "S004");
    counters().statistics(TaskEvent::BattleEntered);
    counters().statistics(TaskEvent::GemComposed);
    counters().statistics(TaskEvent::GemComposed, 1, "BS10001");

    const auto trophies = db().getCupTaskList();
    for (const auto& [id, progress] : {std::pair{"cast50", 2}, {"thunder30", 1}, {"compose5", 1}, {"heart1", 1}})
        EXPECT_EQ(task(trophies, id).getTargetFinishNum(), progress) << id;
}

TEST_F(DaysTest, ClaimableTrophiesComeFirstAndClaimedOnesLast) {
    const Amount silver = createPlayer().getSilver();
    EXPECT_FALSE(db().getCupTaskList().front()->isFinish());
    db().getSkill("S001").setLevel(kMaxSkillLevel);
    // The list is fetched again after the change, since its order follows the state of the
    // trophies. The reference stays good while the order changes, which lets the address be
    // compared with back() below.
    TaskData& trophy = *db().getCupTaskList().front();
    EXPECT_EQ(trophy.getId(), "skillLevel9");

    trophy.reward();
    EXPECT_EQ(player().getSilver(), silver + trophy.getSilver());
    EXPECT_EQ(db().getCupTaskList().back(), &trophy);
}

TEST_F(DaysTest, EveryTaskAndTrophyCanBeWon) {
    createPlayer().receive({.exp = 1'000'000});
    // With the day of creation this makes thirty visits in a row.
    for (int day = 1; day < 30; ++day)
        comeBackAfter(1);
    for (int number = 1; number < kLevelCount; ++number) {
        for (int difficulty = 1; difficulty <= kMaxDifficulty; ++difficulty)
            db().level(number).setStar(difficulty, kMaxStars);
    }
    for (SoldierData* troop : db().getSoldierList()) {
        // Two advances bring a troop from its first tier to its third and last.
        troop->setOpen(true);
        troop->advance();
        troop->advance();
    }
    for (SkillData* skill : db().getSkillList()) {
        skill->setOpen(true);
        skill->setLevel(kMaxSkillLevel);
    }
    for (GreatSoldierData* general : db().getGreatSoldierList()) {
        general->setOpen(GeneralState::Owned);
        general->setLevel(kMaxGeneralLevel);
        general->setStep(kMaxGeneralStep);
    }
    db().getEquip("ZB001").setLevel(kMaxEquipLevel);
    using enum TaskEvent;
    for (const TaskEvent event :
         {Online, TroopSummoned, ChallengeStarted, SilverSpent, GemComposed, BattleEntered, PlantHarvested})
        counters().statistics(event, 1000);
    counters().statistics(SkillCast, 1000, "S004");
    counters().statistics(AllGemsSet, 1, "1");
    counters().statistics(GemComposed, 1, "BS10001");

    // The lower bounds keep the loop below from passing on empty lists.
    EXPECT_GE(db().getDayTaskList().size(), 8);
    EXPECT_GE(db().getCupTaskList().size(), 45);
    for (const auto& list : {db().getDayTaskList(), db().getCupTaskList()}) {
        for (const TaskData* each : list)
            EXPECT_TRUE(each->isClaimable()) << each->getId();
    }
}

} // namespace
} // namespace tarnvale
