/*
 * Tests the task and trophy lists, from the events that feed them to the rewards they pay. Events
 * go to the DCupTaskManager instance, and the layers show the progress when they are opened, so
 * tests report first and open or reopen the layer afterwards. Claiming a trophy rebuilds its list
 * while rewards are still in flight, which the last trophy tests rely on.
 */
#include "app/objects/rewards/TrophyObject.h"
#include "engine/scene/ProgressBar.h"
#include "native/db/DCupTaskManager.h"
#include "support/game/GameTest.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

class Tasks : public test::GameTest {
protected:
    Tasks() { startOnEmptyScene(); }

    static void report(TaskEvent kind, int times) {
        for (int time = 0; time < times; ++time)
            DCupTaskManager::getInstance().statistics(kind);
    }

    static float percentOf(int row) {
        return static_cast<ProgressBar*>(playtest::findTarget(fmt::format("TaskObject#{}/bar", row)))->percent();
    }

    static int trophyRows() {
        int rows = 0;
        // Counts from row 1 and stops at the first one not shown, so a gap would hide the rows
        // after it.
        while (shown(fmt::format("TrophyObject#{}", rows + 1)))
            ++rows;
        return rows;
    }
};

TEST_F(Tasks, ProgressIsShownUpToItsGoal) {
    // One event feeds two tasks with different goals, row 3 with 3 and row 4 with 6.
    report(TaskEvent::BattleEntered, 1);
    play("open TaskLayer");
    play("expect TaskObject#3/task_info_finsh \"1/3\"\nexpect TaskObject#4/task_info_finsh \"1/6\"");
    EXPECT_NEAR(percentOf(3), 33, 1);
    // Five entries in all pass the goal of 3, so both text and bar must stop at the goal.
    report(TaskEvent::BattleEntered, 4);
    play("tap backButton\nopen TaskLayer\nexpect TaskObject#3/task_info_finsh \"3/3\"");
    EXPECT_EQ(percentOf(3), 100);
}

TEST_F(Tasks, ARewardOfNothingTakesNoRoom) {
    play("open TaskLayer\nexpect-no TaskObject#1/exp\nexpect TaskObject#1/gold/text \"1000\"\nexpect "
         "TaskObject#1/silver");
    const float coins = playtest::findTarget("TaskObject#1/gold")->screenPosition().x;
    const float exp = playtest::findTarget("TaskObject#2/exp")->screenPosition().x;
    // Row 1 has no experience, so its coins move into the place where row 2 shows experience.
    EXPECT_FLOAT_EQ(coins, exp);
}

TEST_F(Tasks, ADragOverAFinishedTaskClaimsNothing) {
    play("set coins 0\nopen TaskLayer\ndrag TaskObject#1 TaskObject#3\ncheck coins 0\nexpect TaskObject#1/task_button");
    play("tap Button_1\ncheck coins 1000\nexpect YanhuaLayer\nwait 3\ntap Button_1\nexpect-no YanhuaLayer");
}

TEST_F(Tasks, TrophiesComeTwentyAtATime) {
    const int total = int(db().getCupTaskList().size());
    // With pages of twenty, two taps on the button reach the end only for 41 to 60 trophies.
    ASSERT_GT(total, 40);
    play("open TrophyLayer");
    EXPECT_EQ(trophyRows(), 20);
    play("reveal \"显示更多\"\ntap \"显示更多\"");
    EXPECT_EQ(trophyRows(), 40);
    play("reveal \"显示更多\"\ntap \"显示更多\"\nexpect-no \"显示更多\"");
    EXPECT_EQ(trophyRows(), total);

    // A claim builds the list from the start.
    play("set cleared 1\ntap backButton\nopen TrophyLayer\nreveal \"显示更多\"\ntap \"显示更多\"");
    play("reveal TrophyObject#1\ntap TrophyObject#1/trophy_object_bg_3\nwait 1");
    EXPECT_EQ(trophyRows(), 20);
}

TEST_F(Tasks, TrophiesInFlightTogetherEachPayOnceThoughTheListIsRebuilt) {
    play("set cleared 5\nset silver 0\nopen TrophyLayer");
    play("tap TrophyObject#1/trophy_object_bg_3\ntap TrophyObject#2/trophy_object_bg_1\ntap "
         "TrophyObject#2/trophy_object_bg_3");
    // The short wait puts this tap among rewards still in flight; the longer one lets them land
    // before the silver is added up.
    play("wait 0.1\ntap TrophyObject#1/trophy_object_bg_1\nwait 1.5\ncheck silver 25");
    EXPECT_EQ(trophyRows(), 20);
    EXPECT_FALSE(db().getCupTaskList().front()->isClaimable());
}

TEST_F(Tasks, EveryEntryReportsThatEveryPieceCarriesAGem) {
    const auto sets = [] { return DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::AllGemsSet); };
    play("open TrophyLayer\ntap backButton");
    EXPECT_EQ(sets(), 0);
    for (EquipData* piece : db().getEquipList())
        piece->setMetagemsId("BS01001");
    play("open TrophyLayer\ntap backButton\nopen TrophyLayer");
    // The count rises by one for each of the two openings, and the opening before the gems were
    // set adds nothing.
    EXPECT_EQ(sets(), 2);
}

} // namespace
} // namespace tarnvale
