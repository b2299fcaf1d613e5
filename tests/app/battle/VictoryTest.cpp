/*
 * Wins levels through statistics and compares the returned award with what player() and db() hold
 * afterwards. The records last from one win to the next within a test, so the first win of a level
 * also pays its first clear. Tests that look at stars, difficulties or tasks alone therefore win
 * the level once beforehand. Drops come from a seeded random stream, and the last test checks the
 * averages of rollDuelGems over many runs.
 */
#include "app/configs/GameTables.h"
#include "app/layers/battle/VictoryRewards.h"
#include "native/db/DCupTaskManager.h"
#include "native/rules/Limits.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

class Victory : public test::GameTest {
protected:
    Victory() { startOnEmptyScene(); }

    // Each call draws on the same dice, so the drops of a win depend on the wins before it in the
    // test.
    Award win(int level, int difficulty, int stars, TaskPayout tasks = {}) {
        return statistics({level, difficulty, stars, std::move(tasks)}, dice);
    }

    // A gem without a record counts as zero, so it can be compared before and after a drop alike.
    static Amount gems(std::string_view id) {
        const GemData* gem = db().getGemData(id);
        return gem ? gem->getNum() : 0;
    }

    RandomStream dice{7};
};

TEST_F(Victory, AFirstClearPaysItsRewardsOnceAndRecordsTheStars) {
    const Amount coins = player().getCoins(), vitality = player().getVitality();
    const Award award = win(1, 1, 2);
    // 80 for the first clear and 6 for two stars; the drops are gems.
    EXPECT_EQ(award.gold, 86);
    EXPECT_EQ(player().getCoins(), coins + 86);
    EXPECT_GE(award.prop.at("BS01001"), 1);
    EXPECT_EQ(gems("BS01001"), award.prop.at("BS01001"));
    EXPECT_TRUE(db().getEquip("ZB001").isOpen());
    EXPECT_EQ(player().getVitality(), vitality + 5);
    EXPECT_EQ(db().level(1).getStar(1), 2);
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::LevelFirstCleared), 1);

    // Replays pay the stars alone; only more stars change the record.
    EXPECT_EQ(win(1, 1, 1).gold, 3);
    EXPECT_EQ(db().level(1).getStar(1), 2);
    EXPECT_EQ(win(1, 1, 3).gold, 12);
    EXPECT_EQ(db().level(1).getStar(1), 3);
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::LevelFirstCleared), 1);
    EXPECT_EQ(player().getVitality(), vitality + 5);
}

TEST_F(Victory, AFirstClearsGeneralJoinsOrBringsACard) {
    // The levels are looked up in the table rather than named. The check on their number has to
    // stop the test before levels[0] and levels[1] are read.
    std::vector<int> levels;
    for (int level = 1; level <= kLevelCount; ++level)
        if (!tables().level(level).firstCross.firstGreat.empty())
            levels.push_back(level);
    ASSERT_GE(levels.size(), 2u);
    GreatSoldierData& joins = *db().getGreatSoldier(tables().level(levels[0]).firstCross.firstGreat);
    GreatSoldierData& owned = *db().getGreatSoldier(tables().level(levels[1]).firstCross.firstGreat);
    // Both states are forced, so that one general is surely missing and the other surely owned
    // when the levels are won.
    joins.setOpen(GeneralState::Locked);
    owned.setOpen(GeneralState::Owned);
    const Amount cards = owned.getNum();
    win(levels[0], 1, 3);
    win(levels[1], 1, 3);
    EXPECT_EQ(joins.isOpen(), GeneralState::Owned);
    EXPECT_EQ(owned.getNum(), cards + 1);
}

TEST_F(Victory, TheHarderDifficultiesMultiplyTheStarsAndDropsAndTheHardestAddsItsSilver) {
    // Uses up the first clear, so the gold below is for stars alone: three stars pay 12, which
    // makes 24 at difficulty 2 and 48 at difficulty 3.
    win(1, 1, 1);
    const struct {
        int difficulty;
        int multiplier;
        Amount silver;
    } cases[] = {{2, 2, 0}, {3, 4, 2}};
    for (const auto& [difficulty, multiplier, silver] : cases) {
        const Amount before = player().getSilver();
        const Award award = win(1, difficulty, 3);
        EXPECT_EQ(award.gold, multiplier * 12);
        EXPECT_EQ(player().getSilver(), before + silver);
        // Drops are random, so only their divisibility is checked: at difficulty 3 each count has
        // to be a multiple of 4.
        for (const auto& [id, count] : award.prop)
            EXPECT_EQ(count % multiplier, 0) << id;
        EXPECT_EQ(db().level(1).getStar(difficulty), 3);
    }
}

TEST_F(Victory, NoStarsPayAndRecordOne) {
    // Zero stars are paid from the row for one star. The level has not been won before, so the
    // first clear's gold is added.
    EXPECT_EQ(win(2, 1, 0).gold, tables().level(2).firstCross.goldNum + tables().level(2).starAward.row(1));
    EXPECT_EQ(db().level(2).getStar(1), 1);
}

TEST_F(Victory, TheTasksPayOnlyWhenAllAreDone) {
    win(1, 1, 1);
    // The numbers of a task are experience, gold and silver. The two together give 40 + 10 = 50
    // experience, 100 + 20 = 120 gold and 5 silver, and kNoProp adds no equipment.
    const TaskPayout done{true, {{true, 40, 100, 5, "ZB002"}, {true, 10, 20, 0, std::string(CombatTask::kNoProp)}}};
    const Amount silver = player().getSilver();
    const Award paid = win(1, 1, 1, done);
    EXPECT_EQ(paid.gold, 120 + 3);
    EXPECT_EQ(paid.exp, 50);
    EXPECT_EQ(player().getSilver(), silver + 5);
    EXPECT_EQ(paid.equip, std::vector<std::string>{"ZB002"});
    EXPECT_TRUE(db().getEquip("ZB002").isOpen());

    TaskPayout unfinished = done;
    // Both tasks are still marked done one by one; the flag alone withholds the pay.
    unfinished.allDone = false;
    const Award unpaid = win(1, 1, 1, unfinished);
    EXPECT_EQ(unpaid.gold, 3);
    EXPECT_EQ(unpaid.exp, 0);
    EXPECT_TRUE(unpaid.equip.empty());
}

TEST_F(Victory, ALevelThatTheTableLacksPaysOnlyItsTasks) {
    // Three stars would pay in a known level; here the 70 gold is the task's alone.
    const Award award = win(99, 1, 3, {true, {{true, 0, 70, 0, std::string(CombatTask::kNoProp)}}});
    EXPECT_EQ(award.gold, 70);
    EXPECT_TRUE(award.prop.empty());
}

TEST_F(Victory, TheDuelRollsOneGemChanceAStageAtFallingOdds) {
    RandomStream dice(3);
    EXPECT_TRUE(rollDuelGems(0, dice).empty());
    const auto total = [](const std::map<std::string, Amount>& gems) {
        Amount sum = 0;
        for (const auto& [id, count] : gems) {
            EXPECT_TRUE(id.starts_with("BS0") && (id.ends_with("001") || id.ends_with("002"))) << id;
            sum += count;
        }
        return sum;
    };
    const int runs = 2000;
    // The means grow by 5 over the first ten stages, by 8 over the next ten and by 24 over the
    // last 24. The least of 24 shows that the gems of those last stages are certain.
    const struct {
        int stages;
        double mean;
        Amount least;
    } cases[] = {{10, 5, 0}, {20, 13, 0}, {44, 37, 24}};
    for (const auto& [stages, mean, least] : cases) {
        Amount sum = 0;
        for (int run = 0; run < runs; ++run) {
            const Amount won = total(rollDuelGems(stages, dice));
            EXPECT_GE(won, least);
            sum += won;
        }
        // With a separate roll for each stage, 20 stages scatter by about 2 gems a run, so the
        // mean of 2000 runs strays by about 0.05, well within 0.3.
        EXPECT_NEAR(double(sum) / runs, mean, 0.3) << stages << " stages";
    }
}

} // namespace
} // namespace tarnvale
