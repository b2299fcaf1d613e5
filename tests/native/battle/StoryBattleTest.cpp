/*
 * Plays small levels from task to task and checks them by the events that the battle reports. A
 * test shapes `plan` and `loadout` first, since the battle is built from them in begin(), and then
 * steers the hero or alters units directly. Stepping goes through until(), which takes the events
 * of each step, looks for one kind and keeps them all in `heard` for later questions. Within a
 * test the obstacles of the plan stay from one begin() to the next, while the battle and the heard
 * events start anew.
 */
#include "BattleFixture.h"

namespace tarnvale::battle {
namespace {

using Kind = Event::Kind;

/// A level of its own for each test: two gates, and whatever the test adds.
class StoryBattleTest : public BattleFixture {
protected:
    static constexpr float kWidth = 3000;

    /// The first obstacle of that kind in the game, moved to `position`.
    void addObstacle(ObstacleKind kind, float position) {
        // A copy, so the obstacles outlive the temporary level. The kind must occur in level 28,
        // because the result of find is dereferenced at once.
        const auto all = muster.level(28, 1).obstacles;
        plan.obstacles.push_back(*std::ranges::find(all, kind, &ObstaclePlan::kind));
        plan.obstacles.back().position = position;
    }

    Wave wave(const Fighter& fighter, int count = 1) const { return {.squads = {{fighter, count}}}; }
    // Kills at a blow and hardly dies, so a test can count on whatever it attacks being lost.
    Fighter slayer() const {
        Fighter fighter = muster.soldier("GW016", kRank);
        fighter.attributes.life = fighter.attributes.attack = 1e6f;
        fighter.attributes.speed = 400;
        fighter.attributes.accuracy = 1;
        return fighter;
    }

    /// Starts the battle and ends its first dialogue.
    void begin(std::vector<TaskPlan> tasks) {
        // Replaces the tasks but keeps the obstacles added before.
        plan.tasks = std::move(tasks);
        // emplace destroys the previous battle, so references to its units must be fetched again
        // after each begin().
        battle.emplace(muster.army(loadout), plan, 1);
        battle->setWidth(kWidth);
        heard.clear();
        // ASSERT_TRUE leaves the function by a plain return, so begin() has to stay void.
        ASSERT_TRUE(until(Kind::TaskStarted, 1));
        battle->endDialogue();
    }
    void beginWaiting() { begin({{.goal = Goal::Hold, .seconds = 150}}); }

    /// Steps until an event of that kind comes.
    std::optional<Event> until(Kind kind, float seconds = 60) {
        // Rounded because a float product that falls just short of a whole number would lose a
        // step; for a wait of kStep that would mean no step at all.
        for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps) {
            battle->step();
            const auto events = battle->takeEvents();
            // Everything taken in this step is kept, not just the event sought. A later until()
            // looks only at new steps, so an event that came together with the one found can be
            // seen only through valuesOf().
            heard.insert(heard.end(), events.begin(), events.end());
            if (const auto found = std::ranges::find(events, kind, &Event::kind); found != events.end())
                return *found;
        }
        return {};
    }
    // Ends early if the battle is won, since it waits for that event.
    void wait(float seconds) { until(Kind::Won, seconds); }

    std::vector<int> valuesOf(Kind kind) const {
        std::vector<int> values;
        for (const Event& event : heard)
            if (event.kind == kind)
                values.push_back(event.value);
        return values;
    }

    void walkTo(float x) {
        // The steering stays on after the return, so a test that wants the hero to stop must steer
        // 0. The limit of 20 s ends the walk when something bars the way.
        battle->control().steer(1);
        for (int steps = 0; steps < 20 * kStepsPerSecond && hero().place.x < x; ++steps)
            wait(kStep);
    }

    const Unit& hero() const { return battle->hero(); }
    Unit& heroUnit() const { return *battle->world().hero; }

    Loadout loadout = alone();
    LevelPlan plan{.obstacles = muster.level(1, 1).obstacles, .birdCoins = 7};
    std::optional<StoryBattle> battle;
    std::vector<Event> heard;
};

TEST_F(StoryBattleTest, TasksWaitForTheirDialoguesAndForTheHeroToComeUp) {
    const Fighter rat = muster.soldier("GW001", 1);
    plan.tasks = {{.waves = {wave(rat, 2)}}, {.start = 60, .waves = {wave(rat)}}};
    // Set up by hand, because begin() would end the very dialogue that is tested here.
    battle.emplace(muster.army(loadout), plan, 1);
    battle->setWidth(kWidth);
    battle->control().press(1);
    const float start = hero().place.x;

    ASSERT_EQ(until(Kind::TaskStarted)->value, 1);
    EXPECT_FALSE(until(Kind::Arrived, 10));
    // The direction has been held down all the while, yet the dialogue keeps the hero in place.
    EXPECT_NEAR(hero().place.x, start, 10);
    battle->control().release();
    battle->endDialogue();
    // The second call finds no dialogue open and must not disturb the running task.
    battle->endDialogue();
    ASSERT_EQ(until(Kind::TaskFinished)->value, 1);
    EXPECT_EQ(battle->tasks().front().progress(), 2);

    battle->endDialogue();
    // The key is released, so the hero stays short of the second task's start and it does not
    // begin, although the dialogue is over.
    EXPECT_FALSE(until(Kind::TaskStarted, 10));
    battle->control().press(1);
    ASSERT_EQ(until(Kind::TaskStarted)->value, 2);
    battle->endDialogue();
    ASSERT_TRUE(until(Kind::TaskFinished));
    EXPECT_FALSE(until(Kind::Won, 10));
    battle->endDialogue();
    EXPECT_TRUE(until(Kind::Won));
}

TEST_F(StoryBattleTest, ItIsAlsoLostWithTheGateTheWardOrTheClock) {
    Wave raid = wave(slayer());
    raid.raids = true;
    raid.entry = Entry::Behind;
    // One way to lose for each task: the raiders bring down the gate, they kill the ward, or 3 s
    // are too few to arrive.
    const TaskPlan losses[] = {
        {.goal = Goal::Hold, .seconds = 100, .waves = {raid}},
        {.goal = Goal::Escort, .destination = 80, .ward = muster.level(7, 1).tasks.front().ward, .waves = {raid}},
        {.goal = Goal::Reach, .destination = 80, .seconds = 3}};
    for (const TaskPlan& task : losses) {
        begin({task});
        // Puts the hero away from the raiders who enter behind him, so that he survives the
        // defeat.
        heroUnit().place.x = 1500;
        ASSERT_TRUE(until(Kind::Lost, 20)) << int(task.goal);
        EXPECT_TRUE(hero().alive());
        battle->revive();
        EXPECT_TRUE(battle->world().truce) << "only a dead hero is revived";
        EXPECT_EQ(battle->stars(), 0);
    }
}

TEST_F(StoryBattleTest, TheWardWaitsForTheHero) {
    begin({{.goal = Goal::Escort, .destination = 50, .ward = muster.level(7, 1).tasks.front().ward}});
    // The hero stands still for a minute and the escort gets nowhere; once he walks, 30 s are
    // enough.
    EXPECT_FALSE(until(Kind::TaskFinished, 60));
    battle->control().press(1);
    EXPECT_TRUE(until(Kind::TaskFinished, 30));
}

TEST_F(StoryBattleTest, TheThreeStars) {
    // Holds out for `seconds` with the given share of life and returns the stars. The pairs lie
    // just on either side of two limits, about 120 s and half of the life, and each limit missed
    // costs one star of three.
    const auto starsFor = [&](float seconds, float lifeShare) {
        begin({{.goal = Goal::Hold, .seconds = seconds}});
        heroUnit().life *= lifeShare;
        until(Kind::TaskFinished, seconds + 5);
        // Neither a long dialogue nor a potion drunk during it changes anything.
        wait(StoryBattle::kStarSeconds);
        // So large a potion would lift a share of 0.49 to full, and the second case would earn 3
        // stars instead of 2 if life were judged after the dialogue.
        battle->healHero(1e6f);
        battle->endDialogue();
        until(Kind::Won);
        return battle->stars();
    };
    EXPECT_EQ(starsFor(119, 0.51f), 3);
    EXPECT_EQ(starsFor(119, 0.49f), 2);
    EXPECT_EQ(starsFor(121, 0.51f), 2);
    EXPECT_EQ(starsFor(121, 0.49f), 1);
}

TEST_F(StoryBattleTest, ARevivalGivesAFairChanceAndCostsAStar) {
    Fighter killer = slayer();
    // Little enough life for the blast at the revival to kill him, while the long stagger keeps
    // the hero from striking first.
    killer.attributes.life = 1.5f * float(loadout.hero.attack);
    killer.attributes.defence = 0;
    begin({{.seconds = 8, .waves = {wave(killer)}}});
    heroUnit().stagger = 100;
    ASSERT_TRUE(until(Kind::Lost));
    EXPECT_EQ(valuesOf(Kind::LifeChanged).back(), 0);
    EXPECT_FALSE(until(Kind::Lost, 20)) << "a defeat is told once";

    battle->revive();
    EXPECT_EQ(until(Kind::LifeChanged, kStep)->value, 100);
    // The task allowed only 8 s in all, so the revival must have granted more time.
    EXPECT_GT(battle->tasks().front().secondsLeft(), 15);
    ASSERT_TRUE(until(Kind::TaskFinished, 5)) << "his blast fells the killer";
    battle->endDialogue();
    ASSERT_TRUE(until(Kind::Won));
    EXPECT_EQ(battle->stars(), 2);
}

TEST_F(StoryBattleTest, TheSecondGeneralTakesOverFromTheFirst) {
    loadout.generals = {{1, {"GW055", content.generals.at("GW055").stats}},
                        {2, {"GW031", content.generals.at("GW031").stats}}};
    begin({{.waves = {wave(slayer())}}});
    // The hero can be neither hurt nor active, so the slayer is left to deal with the generals.
    heroUnit().sheltered = true;
    heroUnit().stagger = 100;

    // The value is the number of the general who takes over, and 0 when none is left.
    ASSERT_EQ(until(Kind::GeneralFell)->value, 2);
    ASSERT_TRUE(battle->strike());
    EXPECT_EQ(battle->takeCues().back().unit->fighter->id, "GW031");
    const std::uint64_t still = battle->checksum();
    wait(Battle::kSpotlight / 2);
    // The checksum covers the state of the battle, so its staying equal shows that the fight
    // stands still during a strike's spotlight.
    EXPECT_EQ(battle->checksum(), still);

    ASSERT_EQ(until(Kind::GeneralFell)->value, 0);
    EXPECT_FALSE(battle->strike());
}

TEST_F(StoryBattleTest, ARailingBarsJumpsAndDashesUntilItIsBroken) {
    addObstacle(ObstacleKind::Railing, 30);
    beginWaiting();
    // The two gates come first in the plan, so the added railing has index 2.
    battle->placeObstacle(2, {1000, 1100});
    walkTo(820);
    battle->control().jump();
    battle->control().dash(1);
    wait(1);
    EXPECT_LT(hero().place.x, 1000);
    // He did get further than the 820 where he jumped, so it is the railing that holds him and not
    // a refused dash.
    EXPECT_GT(hero().place.x, 900);

    walkTo(1200);
    EXPECT_GE(hero().place.x, 1200);
    EXPECT_EQ(valuesOf(Kind::LifeChanged).back(), 0);
}

TEST_F(StoryBattleTest, ThornsHurtWhoeverDoesNotJumpThem) {
    addObstacle(ObstacleKind::Thorns, 40);
    for (const bool jumps : {false, true}) {
        beginWaiting();
        // Just short of the thorns, so that the jump carries him over them.
        walkTo(1105);
        if (jumps)
            battle->control().jump();
        walkTo(1500);
        EXPECT_EQ(lifeLost(hero()) == 0, jumps);
    }
}

TEST_F(StoryBattleTest, ATrapFallsOnceOnWhoeverIsUnderIt) {
    addObstacle(ObstacleKind::Trap, 40);
    for (const bool stops : {false, true}) {
        begin({{.waves = {wave(dummy())}}});
        // One step brings the wave onto the field; before it there is no foe to fetch.
        wait(kStep);
        Unit& foe = *battle->world().roster.nearest(Side::Enemy, 0, kWidth, anybody);
        // When the hero stops short, the foe stands under the trap in his place; otherwise it is
        // kept well away.
        foe.place.x = stops ? 1290 : 2000;
        walkTo(1030);
        battle->control().steer(stops ? 0 : 1);
        ASSERT_TRUE(until(Kind::TrapFalls, 2));
        // The event marks the start of the fall, so nobody may be hurt yet. The damage is looked
        // for after kTrapFall and two steps of margin.
        EXPECT_EQ(lifeLost(hero()) + lifeLost(foe), 0);
        wait(Obstacles::kTrapFall + 2 * kStep);
        EXPECT_EQ(lifeLost(hero()) == 0, stops);
        EXPECT_EQ(lifeLost(foe) > 0, stops);
        battle->control().steer(1);
        EXPECT_FALSE(until(Kind::TrapFalls, 5));
    }
}

TEST_F(StoryBattleTest, TheEnemysGateFallsOnlyToASiege) {
    begin({{.goal = Goal::Hold, .seconds = 20}, {.goal = Goal::Siege}});
    battle->control().press(1);
    ASSERT_TRUE(until(Kind::TaskFinished));
    // The hero pushes towards the gate during the whole first task, and not one change of life may
    // be reported. The press is never released, so it also carries him into the siege.
    EXPECT_THAT(valuesOf(Kind::LifeChanged), testing::IsEmpty());
    battle->endDialogue();
    until(Kind::TaskStarted);
    battle->endDialogue();
    ASSERT_TRUE(until(Kind::TaskFinished));
    EXPECT_EQ(valuesOf(Kind::LifeChanged).back(), 0);
}

TEST_F(StoryBattleTest, BirdsPayOnlyInAJumpAndOnlySoOften) {
    begin({{.goal = Goal::Birds, .count = 12}});
    EXPECT_FALSE(until(Kind::CoinsWon, 30));
    battle->setAutomatic(true);
    ASSERT_TRUE(until(Kind::TaskFinished));
    // Twelve birds are needed but only eight pay, 7 coins each and 56 in all. The parentheses
    // matter: braces would make a vector of the two numbers 8 and 7.
    EXPECT_EQ(valuesOf(Kind::CoinsWon), std::vector(8, plan.birdCoins));
}

TEST_F(StoryBattleTest, EachComboMilestoneGivesOneShortFrenzy) {
    Fighter post = dummy("GW016");
    post.attributes.speed = 300;
    post.attributes.reach = 60;
    post.attributes.haste = 1e-3f;
    begin({{.waves = {wave(post)}}});
    battle->setAutomatic(true);
    for (const int milestone : Combo::kMilestones) {
        // The milestones must come in the order of kMilestones, each reported as the event's
        // value; the first value() unwraps the optional and throws if no event came.
        ASSERT_EQ(until(Kind::FrenzyBegan).value().value, milestone);
        EXPECT_GT(hero().untouchable, 1);
        EXPECT_TRUE(until(Kind::FrenzyEnded, 1.3f));
    }
    // Staggered for longer than kPatience, the hero lands nothing and the combo lapses. The next
    // ComboGrew therefore reports 2 again, and milestones already rewarded bring no second frenzy.
    heroUnit().stagger = Combo::kPatience + 1;
    wait(Combo::kPatience + 1);
    EXPECT_EQ(until(Kind::ComboGrew)->value, 2);
    EXPECT_FALSE(until(Kind::FrenzyBegan, 20));
}

} // namespace
} // namespace tarnvale::battle
