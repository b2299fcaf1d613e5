/*
 * Plays the whole story as two kinds of player who pay nothing, and checks that the days needed
 * and the hero's level stay within the intended range. Each day turns mails and time into
 * vitality, spends it on battles, claims the daily tasks and moves on to the next date. The
 * rewards and experience come from the game's own tables, so a change of balance there can fail
 * this test.
 */
#include "support/native/NativeTest.h"

namespace tarnvale {
namespace {

using namespace std::chrono_literals;

/// Someone who pays nothing and plays the story whenever there is vitality for it.
struct Habit {
    const char* name;
    int staminaMailsADay;
    int hubMinutesADay;
    int replayEvery; ///< Every so many battles, one is a replay.
};

class PaceTest : public test::NativeTest, public testing::WithParamInterface<Habit> {
protected:
    static constexpr int kFirstClearVitality = 5;
    static constexpr int kMinutesPerVitality = 5;

    void playADay() {
        const Amount mails = GetParam().staminaMailsADay * Tables::current().staminaMails.row(1).num;
        // The whole day's vitality is credited at once. Ninety minutes in the hub give 18 and
        // forty-five give 9, on top of the mails.
        player().setVitality(player().getVitality() + mails + GetParam().hubMinutesADay / kMinutesPerVitality);
        while (cleared < kLevelCount &&
               player().costVitality(player().getVitalityExpend().getNormalExpend()) == VitalityCharge::Paid)
            fight();
        // Claimed before the date changes, because a new day clears the daily tasks.
        std::ranges::for_each(db().getDayTaskList(), &TaskData::reward);
        clock.advance(24h);
        db().noticeNewDay();
    }

    void fight() {
        // A replay pays experience but clears nothing and gives no vitality back. The first battle
        // is never a replay with these habits, so cleared is at least 1 when it selects the row
        // below.
        if (++battles % GetParam().replayEvery != 0) {
            ++cleared;
            player().setVitality(player().getVitality() + kFirstClearVitality);
        }
        counters().statistics(TaskEvent::BattleEntered);
        counters().statistics(TaskEvent::TroopSummoned, 10);
        counters().statistics(TaskEvent::SkillCast, 5, "S001");
        player().receive({.exp = Tables::current().battleExp.row(cleared)});
        // A replay writes over the entry of the level last cleared.
        heroLevelAfter[cleared] = player().getLevel();
    }

    int battles = 0;
    int cleared = 0;
    std::map<int, int> heroLevelAfter;
};

TEST_P(PaceTest, AFreePlayerFinishesInFiveToTwentyOneDaysAtAboutLevelForty) {
    createPlayer();
    int days = 0;
    // A player who is too slow stops after 22 days, which fails the check below instead of running
    // on.
    for (; cleared < kLevelCount && days <= 21; ++days)
        playADay();

    EXPECT_GE(days, 5);
    EXPECT_LE(days, 21);
    EXPECT_EQ(heroLevelAfter[1], 2);
    EXPECT_LT(heroLevelAfter[12], 15);
    EXPECT_GE(heroLevelAfter[30], 15);
    EXPECT_NEAR(player().getLevel(), 40, 4);
}

INSTANTIATE_TEST_SUITE_P(, PaceTest, testing::Values(Habit{"Keen", 2, 90, 10}, Habit{"Casual", 1, 45, 4}),
                         [](const auto& habit) { return habit.param.name; });

} // namespace
} // namespace tarnvale
