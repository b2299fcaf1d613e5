/*
 * Reads the game's tables from the assets and checks two lookups at their edges: from a running
 * level number to its group and position, and from a general and a fullness percentage to a line
 * of talk.
 */
#include "app/configs/GameTables.h"

#include "engine/system/Files.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

class GameTablesTest : public testing::Test {
protected:
    // Not used by name, but it must stay above the content: members are initialised in the order
    // declared, and the tables are read through it.
    const engine::Files files_{{"assets"}};
    const AppContent content_ = AppContent::read();
};

TEST_F(GameTablesTest, LevelsFallIntoTheirGroups) {
    // Group 1 holds levels 1 to 12 and group 2 levels 13 to 30, so number 30 is position 30 - 12 =
    // 18.
    const struct {
        int number;
        const char* id;
        int group;
        int position;
    } edges[] = {{1, "GKA001", 1, 1},   {12, "GKA012", 1, 12}, {13, "GKA013", 2, 1},
                 {30, "GKA030", 2, 18}, {31, "GKA031", 3, 1},  {81, "GKA081", 5, 15}};
    for (const auto& [number, id, group, position] : edges) {
        EXPECT_EQ(content_.LevelsIdSort.row(number), position);
        EXPECT_EQ(content_.LevelsId.row(group).row(position), id);
        // Comparing addresses shows that both routes reach the same record, not merely equal ones.
        EXPECT_EQ(&content_.Levels.row(group).at(id), &content_.level(number));
        EXPECT_TRUE(content_.level(number).name.starts_with(std::to_string(number) + "."));
    }
    EXPECT_THROW(content_.level(0), std::out_of_range);
    EXPECT_THROW(content_.level(kLevelCount + 1), std::out_of_range);
}

TEST_F(GameTablesTest, AGeneralTalksBySexAndFullness) {
    const auto talk = [&](const std::string& id, int percent) {
        return content_.getGreatSoldierTalkList(id, percent).at(0).talk;
    };
    EXPECT_EQ(talk("GW034", 0), "");
    // The bands include their upper end: 30 still takes row 2 and 31 takes row 3.
    EXPECT_EQ(talk("GW034", 30), content_.EatForageTalkList.at(Sex::Girl).row(2).talk);
    EXPECT_EQ(talk("GW030", 31), content_.EatForageTalkList.at(Sex::Boy).row(3).talk);
    EXPECT_EQ(talk("GWWL", 100), talk("GW030", 100));
    EXPECT_TRUE(content_.getGreatSoldierTalkList("GW030", 101).empty());
}

} // namespace
} // namespace tarnvale
