/*
 * Runs the content checks on the real tables after making one small slip in a copy of one of them.
 * A helper makes the edit, loads everything and returns the complaints as text, and the test
 * compares that text with what an editor should be told. The tables come from assets/, so the rows
 * and totals in the expected messages follow the game's current content.
 */
#include "check_tables/ContentChecks.h"

#include "check_tables/BattleChecks.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace check_tables {
namespace {

/// What the check says of the real tables once `from` is replaced by `to` in one of them.
std::string verdict(const std::string& table, std::string_view from, std::string_view to) {
    // Holds just the edited table. Its folder is listed before "assets", so the copy hides the
    // original and the other tables are read as they are.
    const engine::TemporaryFolder edited;
    std::string text = engine::readFile("assets/tables/" + table);
    // Replaces the first occurrence. If `from` is not in the table, find gives npos and replace
    // throws std::out_of_range, so a slip that no longer applies fails the test instead of passing
    // unnoticed.
    engine::writeFile(edited / "tables" / table, text.replace(text.find(from), from.size(), to));
    // Has to exist before the tables are loaded, since their constructors are not told where to
    // read from.
    const engine::Files files({edited.path(), "assets"});
    try {
        const tarnvale::Tables tables;
        Findings findings;
        checkFighters(tables, findings);
        checkEconomy(tables, findings);
        if (table.starts_with("battle/"))
            checkBattles(tables, tarnvale::BattleTables(), findings);
        checkAppContent(tarnvale::AppContent::read(), tables, findings);
        return fmt::to_string(fmt::join(findings.lines(), "\n"));
    } catch (const engine::Error& failure) {
        // A slip may already stop a table from loading; its message is returned in the same way as
        // the findings, so the caller need not tell the two apart.
        return failure.what();
    }
}

TEST(ContentChecksTest, NamesTheSlipsThatAnEditorMakes) {
    // Replacing nothing with nothing leaves the table as it is, which shows that a complaint below
    // comes from the slip.
    EXPECT_EQ(verdict("hero.json", "", ""), "");

    // Several slips work by adding to what follows: a "1" after the colon puts a digit in front of
    // the number, turning 5 into 15, and a "-" makes it negative. The "// " turns a raffle row
    // into a comment, hence 68 rows instead of 69. Raising a chance from 0.34 to 0.44 takes the
    // sum from 1 to 1.1. Some faults show up in another table, as when a renamed general is missed
    // by the raffle.
    const char* const slips[][4] = {
        {"skills.json", "\"heal\"", "\"heel\"", "tables/skills.json: row 6: \"heel\""},
        {"troops.json", "\"percentPerStrengthen\": ", "\"percentPerStrengthen\": 1", "into GW002 weakens"},
        {"generals.json", "\"percentPerStep\": ", "\"percentPerStep\": -", "GW026 step 2 is no gain"},
        {"gems.json", "[\"BS09001\"", "[\"BS09002\"", "BS10001 is made of BS09002"},
        {"plants.json", "\"maxNum\": ", "\"maxNum\": 1", "caps add up to"},
        {"trophies.json", "\"goal\": 80", "\"goal\": 81", "cleared80 cannot be finished"},
        {"daily_tasks.json", "\"id\": \"online\"", "\"id\": \"login\"", "\"login\" is empty or taken"},
        {"battle/styles.json", "\"windup\"", "\"windUp\"", "hero: \"windUp\" is not a key"},
        {"battle/styles.json", "\"range\": 470", "\"range\": 270", "GW004 would attack from further away"},
        {"battle/skills.json", "\"speed\": 800, ", "", "S001: shots and rushes"},
        {"battle/generals.json", "\"diaochan_moon\"", "\"moon\"", "GW027 has the unknown effect"},
        {"battle/levels/arrival.json", "\"2 rat1\"", "\"rat1 2\"", "row 1: \"rat1 2\" is not a wave"},
        {"battle/levels/arrival.json", "\"2 rat1\"", "\"2 rat4\"", "level 1 has the unknown unit"},
        {"battle/levels/arrival.json", "\"target\": \"GW007\"", "\"target\": \"GW008\"", "level 7 never brings on"},
        {"battle/levels/arrival.json", "[30, 56]", "[30]", "RW003001"},
        {"app/levels.json", "\"ZB005\"", "\"ZB006\"", "wear ZB005, which no early level gives"},
        {"app/levels.json", "蜀道真难", "天府之国", "14.天府之国 needs a title of its own"},
        {"app/raffle.json", "{\"id\": \"WP001\"", "// ", "raffleList: 68 rows, not 69"},
        {"app/raffle.json", "WP005", "WP006", "raffleList row 31 must be a prize that exists"},
        {"generals.json", "赵云", "赵子龙", "raffleAdvList row 15 must be a prize that exists"},
        {"app/chests.json", "\"probability\": 0.34", "\"probability\": 0.44", "add up to 1.1"},
        {"app/chests.json", ": 1, \"repeatnum\": 4}]}", ": 1, \"repeatnum\": 1}]}",
         "type 6 of the VIP chest: a draw may"},
        {"app/guide.json", "\"id\": 17", "\"id\": 18", "guide chain 16 must end"},
        {"app/handbook.json", "\"target\": \"GW005\"", "\"target\": \"GW004\"", "describes GW005 not once"},
        {"app/handbook.json", "\"target\": \"GW028\"", "\"target\": \"GW007\"", "GW007 in the wrong place"},
    };
    // Looks for a part of the text, because one slip may upset several checks and add further
    // lines.
    for (const auto& [table, from, to, message] : slips)
        EXPECT_THAT(verdict(table, from, to), testing::HasSubstr(message));
}

} // namespace
} // namespace check_tables
