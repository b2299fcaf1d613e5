/*
 * Checks the rules of a run as plain functions and values, with no layer opened. Flights and
 * spawns draw from RandomStream objects with fixed seeds, so a failure repeats on the next run. A
 * flight is launched once and then stepped at sixtieths of a second by fly(), whose timings the
 * flight tests compare. Spawns are drawn in bulk, and both their limits and their frequencies are
 * checked.
 */
#include "app/objects/modes/TrialsRules.h"
#include "support/game/GameTest.h"

#include <cmath>
#include <set>

namespace tarnvale {
namespace {

using engine::RandomStream;

class TrialsRulesTest : public test::GameTest {};

TEST_F(TrialsRulesTest, PoolAndPoints) {
    EXPECT_EQ(monsterPool(15), (std::vector<std::string>{"GW001", "GW004", "GW007"}));
    EXPECT_EQ(monsterPool(35).size(), 21u);
    EXPECT_EQ(runPoints({}), 0);
    // These two sums fix the prices: one GW001 gives 5, so 95 is 3 * 5 + 2 * 40 for the two GW021.
    // GW099 adds nothing, however often it is counted.
    EXPECT_EQ(runPoints({{"GW001", 3}, {"GW021", 2}}), 95);
    EXPECT_EQ(runPoints({{"GW001", 1}, {"GW099", 4}}), 5);
}

TEST(TrialsRules, ClockShowsMinutesAndSecondsAndStopsAtZero) {
    // Fractions are cut off, not rounded: 179.4 shows 02:59 and 10.5 shows 00:10. Below zero the
    // text stays at 00:00.
    const std::pair<double, std::pair<std::string, std::string>> cases[] = {
        {180, {"03", "00"}}, {179.4, {"02", "59"}}, {60, {"01", "00"}}, {10.5, {"00", "10"}},
        {0.4, {"00", "00"}}, {0, {"00", "00"}},     {-1, {"00", "00"}}, {-75, {"00", "00"}},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(clockText(seconds), shown) << seconds;
}

/// Flies a launched flight to its escape, counting the time to its apex.
struct Flown {
    double toApex = 0;
    double total = 0;
    float highest = 0;
};

// The flight is taken by value, so the caller's own stays where it was and can be flown again. The
// 60 second cap ends a flight that doesn't escape; a total below 60 therefore means it got out.
Flown fly(Flight flight, double dt = 1 / 60.0) {
    Flown flown;
    while (flown.total < 60) {
        const Flight::Event event = flight.step(dt);
        flown.total += dt;
        flown.highest = std::max(flown.highest, flight.position.y);
        if (event == Flight::Event::Apex)
            flown.toApex = flown.total;
        if (event == Flight::Event::Escaped)
            break;
    }
    return flown;
}

TEST(TrialsRules, FlightsReachTheirApexAtAnySpeed) {
    RandomStream random(7);
    Flight full{.upHeight_ = 400, .endHeight_ = -60};
    full.launch(random, 0, 1334, 1);
    Flight half{.upHeight_ = 400, .endHeight_ = -60};
    half.launch(random, 0, 1334, 0.5f);
    const Flown fast = fly(full), slow = fly(half);
    // The height is sampled once a step, so this equality needs a step that lands on upHeight_
    // itself, not just near it.
    EXPECT_FLOAT_EQ(fast.highest, 400);
    EXPECT_FLOAT_EQ(slow.highest, 400);
    // Half the speed takes twice the time; 0.05 allows three frames of rounding.
    EXPECT_NEAR(slow.toApex, 2 * fast.toApex, 0.05);

    // Born and lost on the same line: it falls back to where it rose from.
    Flight back{.upHeight_ = 300, .endHeight_ = 0};
    back.launch(random, 0, 1334, 1);
    EXPECT_LT(fly(back).total, 60);

    // A slowed animal is still set at its apex, and still falls out, only much later.
    Flight slowed{.upHeight_ = 300, .endHeight_ = -40};
    slowed.launch(random, 0, 1334, 1);
    const double unslowed = fly(slowed).total;
    // Only these ten frames move the original, so it is slowed while under way. The total measured
    // afterwards leaves them out.
    for (int frame = 0; frame < 10; ++frame)
        slowed.step(1 / 60.0);
    EXPECT_TRUE(slowed.reduce());
    EXPECT_FALSE(slowed.reduce());
    const Flown late = fly(slowed);
    EXPECT_LT(late.total, 60);
    EXPECT_FLOAT_EQ(late.highest, 300);
    EXPECT_GT(late.total, 2 * unslowed);
}

TEST(TrialsRules, AnimalsDriftTowardsTheMiddle) {
    RandomStream random(11);
    std::set<bool> nearMiddle;
    for (int count = 0; count < 200; ++count) {
        Flight outer{.upHeight_ = 300};
        outer.launch(random, 0.3f * 1334, 1334, 1);
        EXPECT_LE(outer.speedX_, -95);
        EXPECT_GE(outer.speedX_, -190);
        Flight inner{.upHeight_ = 300};
        inner.launch(random, 0.1f * 1334, 1334, 1);
        // An animal launched at 0.1 of the width may go either way, so both answers must turn up
        // in 200 launches. At 0.3 it must head left.
        nearMiddle.insert(inner.speedX_ > 0);
    }
    EXPECT_EQ(nearMiddle.size(), 2u);
}

TEST_F(TrialsRulesTest, SpawnsAreMostlyMonstersAndSlowAtFirst) {
    RandomStream random(3);
    const std::vector<float> born{-30, -108, -186, -262}, escape{-262, -332};
    const std::vector<std::string> pool = monsterPool(35);
    std::map<std::string, int> specials;
    constexpr int kSpawns = 100000;
    for (int count = 0; count < kSpawns; ++count) {
        const Spawn spawn = planSpawn(random, {1334, 750}, born, escape, pool, 25);
        // Heights are relative to the birth line: 375 is half the screen, so a birth at -30 may
        // rise 375 - 39 + 30 = 366, and at least 183.
        const float highest = 375 - 39 - born[spawn.bornLine];
        ASSERT_GE(spawn.upHeight, highest / 2);
        ASSERT_LE(spawn.upHeight, highest);
        ASSERT_LE(std::abs(spawn.x), 0.45f * 1334);
        ASSERT_FLOAT_EQ(spawn.endHeight, escape[spawn.escapeLine] - born[spawn.bornLine]);
        if (std::ranges::find(pool, spawn.kind) == pool.end())
            ++specials[spawn.kind];
    }
    ASSERT_EQ(specials.size(), 4u);
    // Four specials at 1.25% each make 5% of the spawns, about 1250 of each kind here, give or
    // take 200.
    for (const auto& [kind, count] : specials)
        EXPECT_NEAR(count / double(kSpawns), 0.0125, 0.002) << kind;

    // The slow start ends at exactly 20: 19.5 still gives half speed.
    EXPECT_EQ(planSpawn(random, {1334, 750}, born, escape, pool, 19.5).lowerScale, 0.5f);
    EXPECT_EQ(planSpawn(random, {1334, 750}, born, escape, pool, 20).lowerScale, 1.f);
}

TEST(TrialsRules, ExchangeSpendsPointsInWholeLots) {
    // A lot of experience costs 1000 points and gives 200, so 2500 points buy two lots. The
    // refused third leaves both the 500 points and the 400 gained alone.
    ScoreExchange forExp{.sumScore_ = 2500};
    EXPECT_TRUE(forExp.exchange(false));
    EXPECT_TRUE(forExp.exchange(false));
    EXPECT_FALSE(forExp.exchange(false));
    EXPECT_EQ(forExp.sumScore_, 500);
    EXPECT_EQ(forExp.getExp_, 400);

    ScoreExchange forSilver{.sumScore_ = 10000};
    EXPECT_TRUE(forSilver.exchange(true));
    EXPECT_FALSE(forSilver.exchange(true));
    EXPECT_EQ(forSilver.sumScore_, 0);
    EXPECT_EQ(forSilver.getMoney_, 80);
}

} // namespace
} // namespace tarnvale
