#include "app/objects/modes/GardenRules.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

TEST(GardenRules, PlantsMissedWhileClosed) {
    constexpr std::int64_t kNow = 1'800'000'000;
    const struct {
        const char* name;
        PlantStand stand;
        std::int64_t lastVisit;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {"the first opening ever plants one now, whatever the cap", {30, 0, 5, 1000}, 0, {kNow}},
        {"two and a half cycles add two, a cycle apart after the newest", {100, 10, 3, 5000}, kNow - 250, {5100, 5200}},
        {"a long absence fills up to the cap", {100, 5, 3, 5000}, kNow - 100000, {5100, 5200}},
        {"a stand above its cap gets nothing", {100, 10, 11, 5000}, kNow - 100000, {}},
        {"with none stored, they are dated after now", {100, 10, 0, 0}, kNow - 250, {kNow + 100, kNow + 200}},
        {"less than a cycle adds nothing", {100, 10, 3, 5000}, kNow - 99, {}},
        {"a clock set back adds nothing", {100, 10, 3, 5000}, kNow + 1000, {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(missedPlantings(test.stand, test.lastVisit, kNow), test.expected) << test.name;
}

TEST(GardenRules, SproutsEachCycleUnderTheCap) {
    EXPECT_TRUE(sproutsOnTick(30, {30, 10, 3, 0}));
    EXPECT_TRUE(sproutsOnTick(60, {30, 10, 9, 0}));
    EXPECT_FALSE(sproutsOnTick(60, {30, 10, 10, 0}));
    EXPECT_FALSE(sproutsOnTick(45, {30, 10, 3, 0}));
}

class GardenTest : public test::GameTest {
protected:
    GardenTest() { play("player 阿斗\nopen GameMainScene"); }

    /// The wheat that sprouts in the first minute of an open garden, at that speed level.
    int wheatInAMinute(int speed) {
        play("set pref.PLANTSPEED " + std::to_string(speed) + "\ntap plantsSprite\nuntil PlantsGardenLayer");
        const int before = db().countPlants("PG001");
        play("wait 60\ntap backButton\nuntil-no PlantsGardenLayer");
        return db().countPlants("PG001") - before;
    }
};

TEST_F(GardenTest, ABoughtSpeedLevelMakesPlantsSproutSooner) {
    // Wheat sprouts every 30 s at level 0, and every 12 s at level 10.
    EXPECT_EQ(wheatInAMinute(0), 2);
    EXPECT_EQ(wheatInAMinute(10), 5);
}

TEST_F(GardenTest, GuidePlantsAndTheGuardOnFullPlots) {
    // While the guide's garden chain runs, each opening adds a ripe wheat above the cap.
    play("set pref.GuideCount 12");
    for (int entry = 1; entry <= 3; ++entry) {
        play("tap plantsSprite\nuntil PlantsGardenLayer\nwait 0.1\ntap backButton\nuntil-no PlantsGardenLayer");
        EXPECT_EQ(db().countPlants("PG001"), 1 + entry) << entry;
    }
    // A garden with every plot taken shows 41 plants and keeps the rest stored.
    play("set pref.GuideCount 0");
    for (int extra = 0; extra < 45; ++extra)
        db().addPlant(2, Clock::current().unixTime());
    play("tap plantsSprite\nuntil PlantsGardenLayer\nwait 0.1");
    EXPECT_TRUE(shown("PlantItem#41"));
    EXPECT_FALSE(shown("PlantItem#42"));
    EXPECT_GE(int(db().getPlantsList().size()), 49);
}

} // namespace
} // namespace tarnvale
