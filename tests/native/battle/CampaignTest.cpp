// The game's own levels and duel, played from end to end.
#include "BattleFixture.h"

#include "native/rules/Formulas.h"

namespace tarnvale::battle {
namespace {

using Kind = Event::Kind;
using Play = Rehearsal::Play;

/// Fails the test when a story battle's events come in an order that the screens could not follow.
class EventGrammar {
public:
    // Tasks are numbered from 1 and run one at a time: with two finished, only task 3 may start,
    // progress and finish. Kinds not listed here may come at any time before the outcome.
    void hear(const Event& event) {
        EXPECT_FALSE(decided_) << "an event after the outcome";
        switch (event.kind) {
        case Kind::TaskStarted:
            takeScreen(!inTask_ && event.value == finished_ + 1);
            inTask_ = true;
            break;
        case Kind::TaskProgressed: EXPECT_TRUE(inTask_ && event.value == finished_ + 1); break;
        case Kind::TaskFinished:
            // finished_ moves on only if a task is open, since the && stops early otherwise; it
            // then has to equal the number in the event.
            takeScreen(inTask_ && event.value == ++finished_);
            inTask_ = false;
            break;
        case Kind::FrenzyBegan:
            takeScreen(true);
            inFrenzy_ = true;
            break;
        case Kind::FrenzyEnded: EXPECT_TRUE(std::exchange(inFrenzy_, false)); break;
        case Kind::Won:
            takeScreen(!inTask_ && finished_ > 0);
            decided_ = true;
            break;
        case Kind::Lost:
            takeScreen(true);
            decided_ = true;
            break;
        case Kind::LifeChanged:
            EXPECT_TRUE(0 <= event.value && event.value <= 100 && !fallen_.contains(event.unit));
            lastLife_[event.unit] = event.value;
            break;
        case Kind::Fell:
            EXPECT_TRUE(fallen_.insert(event.unit).second);
            EXPECT_EQ(lastLife_[event.unit], 0) << "its bar is emptied first";
            break;
        default: break;
        }
    }

    int tasksFinished() const { return finished_; }

private:
    // An event that takes the screen may not come during a frenzy. A frenzy takes it too, so a
    // second one cannot begin before the first has ended.
    void takeScreen(bool inOrder) const { EXPECT_TRUE(inOrder && !inFrenzy_); }

    int finished_ = 0;
    bool inTask_ = false;
    bool inFrenzy_ = false;
    bool decided_ = false;
    std::set<const Unit*> fallen_;
    std::map<const Unit*, int> lastLife_;
};

class CampaignTest : public BattleFixture {
protected:
    int winsInTen(const Loadout& loadout, int level) {
        int wins = 0;
        for (int seed = 1; seed <= 10; ++seed)
            wins += rehearsal.story(loadout, level, 1, seed).won();
        return wins;
    }

    Rehearsal rehearsal{content, battles};
};

/// Nine levels at a time, from the one in the parameter, so that they can be played side by side.
class LevelsTest : public CampaignTest, public testing::WithParamInterface<int> {
protected:
    const int first = GetParam();
    const int last = first + 8;
};

TEST_P(LevelsTest, EveryDifficultyEndsWithItsEventsInOrder) {
    for (int level = first; level <= last; ++level) {
        for (int difficulty = 1; difficulty <= kMaxDifficulty; ++difficulty) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", difficulty " << difficulty);
            // The hero who is only ready for the first difficulty is outmatched on the last, so both ends are seen.
            EventGrammar grammar;
            // The listener refers to this pass's grammar, so it has to be set anew before each
            // battle.
            rehearsal.listener = [&](const Event& event) { grammar.hear(event); };
            const Outcome outcome = rehearsal.story(intended(level), level, difficulty, 77);
            EXPECT_NE(outcome.result, Outcome::Result::Undecided);
            // A win and a full count of tasks must go together in both directions: a win with a
            // task left fails, and so does a loss after the last one.
            EXPECT_EQ(outcome.won(), grammar.tasksFinished() == int(battles.levels.row(level).tasks.size()));
        }
    }
}

TEST_P(LevelsTest, TheIntendedHeroWinsInOneToThreeMinutes) {
    for (int level = first; level <= last; ++level) {
        int wins = 0;
        float seconds = 0;
        for (int seed = 1; seed <= 10; ++seed) {
            const Outcome outcome = rehearsal.story(intended(level), level, 1, seed);
            wins += outcome.won();
            seconds += outcome.won() ? outcome.seconds : 0;
        }
        EXPECT_GE(wins, 8) << "level " << level;
        // Only won battles count towards the average, so 8 wins of 100 s each give 100 whatever
        // the two losses took. With no win, 0 / 0 is not a number and fails both bounds.
        EXPECT_THAT(seconds / float(wins), testing::AllOf(testing::Ge(60), testing::Le(180))) << "level " << level;
    }
}

TEST_P(LevelsTest, StandingStillNeverWinsABossLevel) {
    for (int level = first; level <= last; ++level) {
        if (std::ranges::any_of(muster.level(level, 1).tasks,
                                [](const TaskPlan& task) { return !task.bosses.empty(); })) {
            EXPECT_FALSE(rehearsal.story(intended(level), level, 1, 1, Play::Idle).won()) << "level " << level;
        }
    }
}

/// Presses any button, or none.
void mash(StoryBattle& battle, const Loadout& loadout, Dice& dice) {
    // Numbers above 8 press nothing, which leaves pauses between the presses. Summons and strikes
    // are drawn a second time at 0.05 and are rarer still. The result of chance serves as index 0
    // or 1, so the loadout needs two skills and two troops.
    switch (int(dice.between(0, 60))) {
    case 0: return battle.control().press(-1);
    case 1:
    case 2: return battle.control().press(1);
    case 3: return battle.control().jump();
    case 4: battle.cast(loadout.skills[dice.chance(0.5f)].id); return;
    case 5: dice.chance(0.05f) && battle.summon(loadout.troops[dice.chance(0.5f)].id); return;
    case 6: dice.chance(0.05f) && battle.strike(); return;
    case 7: return battle.endDialogue();
    case 8: return battle.revive();
    default: return;
    }
}

TEST_P(LevelsTest, NoMashingOfButtonsLeavesABattleThatCannotEnd) {
    for (int level = first; level <= last; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Progress progress = battles.rank(level).intended;
        // The remainders vary the loadout from level to level and keep the row numbers in range:
        // level 10 takes skills 3 and 4, troops 11 and 9, and general 11.
        progress.skills = {content.skills.row(level % 8 + 1).id, content.skills.row(level % 7 + 1).id};
        progress.troops = {content.troops.row(level % 21 + 1).id, content.troops.row(level * 5 % 21 + 1).id};
        progress.general = content.generals.row(level % 30 + 1).id;
        const Loadout loadout = muster.loadout(progress);
        StoryBattle battle(muster.army(loadout), muster.level(level, 1), 1);
        battle.setWidth(Rehearsal::kFieldWidth);

        Dice dice(level);
        for (int steps = 0; steps < 60 * kStepsPerSecond; ++steps) {
            mash(battle, loadout, dice);
            battle.step();
            ASSERT_TRUE(battle.world().ground.contains(battle.hero().place.x));
        }
        battle.setAutomatic(true);
        // A truce that no dialogue's end lifts is the outcome.
        for (int stepsInTruce = 0; stepsInTruce < 5 * kStepsPerSecond; battle.step()) {
            ASSERT_LT(battle.world().clock, Rehearsal::kTimeLimit);
            battle.endDialogue();
            stepsInTruce = battle.world().truce ? stepsInTruce + 1 : 0;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(From, LevelsTest, testing::Range(1, kLevelCount, 9), testing::PrintToStringParamName());

TEST_F(CampaignTest, AHeroWhoNeverUpgradesIsStoppedByLevelTwenty) {
    // He gains levels, as nobody can help doing, and keeps what the guide hands him.
    Progress progress{.pieces = {"ZB001"}, .skills = {"S001"}, .troops = {"GW001"}};
    Amount exp = 0;
    int level = 1;
    // Stops at the first level he loses ten times out of ten. Experience is added after a level is
    // beaten, and level would reach 21 if nothing stopped him, which the first check below
    // refuses.
    for (; level <= 20 && winsInTen(muster.loadout(progress), level) > 0; ++level)
        progress.hero = heroLevelAt(content.hero, exp += content.battleExp.row(level));
    EXPECT_LE(level, 20);
    EXPECT_GT(level, 5);
}

TEST_F(CampaignTest, WalkingUpToAChaptersBossAndStandingThereLoses) {
    for (const int level : {4, 10, 30, 48, 66, 81})
        EXPECT_EQ(rehearsal.story(intended(level), level, 1, 1, Play::Stubborn).result, Outcome::Result::Lost) << level;
}

TEST_F(CampaignTest, TheIntendedHeroLevelIsWhatTheLevelsPayFor) {
    Amount exp = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        // Compared before this level's rewards are added, because the hero enters a level with
        // what the earlier ones paid; at level 1 that is nothing.
        EXPECT_NEAR(battles.rank(level).intended.hero, heroLevelAt(content.hero, exp), 2) << "level " << level;
        for (const TaskPlan& task : muster.level(level, 1).tasks)
            exp += task.reward.exp;
    }
}

TEST_F(CampaignTest, TheFirstLevelsGiveTheGuideWhatItNeeds) {
    EXPECT_EQ(winsInTen({.hero = heroStats(content.hero, 1)}, 1), 10);
    int exp = 0;
    for (const TaskPlan& task : muster.level(1, 1).tasks)
        exp += task.reward.exp;
    EXPECT_EQ(heroLevelAt(content.hero, exp), 2);
    EXPECT_EQ(muster.level(2, 1).tasks.front().reward.equipment, "ZB002");
}

TEST_F(CampaignTest, EveryDuelStageEndsAndCountsItsBosses) {
    const int stages = battles.duel.stages.size();
    for (const StageRow& stage : battles.duel.stages) {
        // Each stage is played at its own rank and at rank 1. The weaker hero need only bring the
        // duel to an end, while the ready one must fell every boss.
        for (const int rank : {stage.rank, 1}) {
            std::vector<int> counts;
            rehearsal.listener = [&](const Event& event) {
                if (event.kind == Kind::Fell)
                    counts.push_back(event.value);
            };
            const Outcome outcome = rehearsal.duel(intended(rank), stage.stage, stage.stage, 1);
            EXPECT_NE(outcome.result, Outcome::Result::Undecided) << "stage " << stage.stage;
            if (rank == stage.rank) {
                // Falls are counted up from 1 within a stage, so two bosses give 1 and 2. The list
                // holds three numbers, so a stage may have no more bosses than that.
                const std::vector all{1, 2, 3};
                EXPECT_EQ(counts, std::vector(all.begin(), all.begin() + std::ssize(stage.bosses)))
                    << "stage " << stage.stage;
            }
        }
    }
    // The listener writes to counts, which is gone once its loop ends, so it has to be removed
    // before the next duel.
    rehearsal.listener = nullptr;
    const Outcome best = rehearsal.duel(intended(battles.rankOf(kLevelCount, kMaxDifficulty)), 1, stages, 1);
    EXPECT_EQ(best.stagesWon, stages);
    EXPECT_EQ(best.stars, kMaxStars);
    EXPECT_THAT(rehearsal.duel(intended(13), 1, stages, 1).stagesWon, testing::AllOf(testing::Ge(4), testing::Le(12)));
}

TEST_F(CampaignTest, TheDuelsBossesAreThoseOfTheIntro) {
    std::string singles;
    // Dropping the first three characters keeps the number of an id: GW055 becomes 55.
    for (int stage = 1; stage <= 30; ++stage)
        singles += battles.duel.stages.row(stage).bosses.at(0).substr(3) + ' ';
    EXPECT_EQ(singles, "55 52 26 27 54 28 29 30 31 32 33 51 34 35 36 37 38 39 40 53 41 42 43 44 45 46 47 48 49 50 ");

    for (const auto& [firstStage, count] : {std::pair(31, 2), std::pair(38, 3)}) {
        // Pairs fill stages 31 to 37 and trios 38 to 44, both drawn in order from the single
        // bosses and starting again at stage 1: stage 31 has those of 1 and 2, stage 32 those of 3
        // and 4, stage 38 those of 1, 2 and 3.
        for (int stage = firstStage, portrait = 1; stage < firstStage + 7; ++stage) {
            std::vector<std::string> wanted;
            while (std::ssize(wanted) < count)
                wanted.push_back(battles.duel.stages.row(portrait++).bosses.front());
            EXPECT_EQ(battles.duel.stages.row(stage).bosses, wanted);
        }
    }
}

} // namespace
} // namespace tarnvale::battle
