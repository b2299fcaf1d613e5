#include "check_tables/ContentChecks.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace check_tables {
namespace {

/// What the check says of the real tables once `from` is replaced by `to` in one of them.
std::string verdict(const std::string& table, std::string_view from, std::string_view to) {
    const engine::TemporaryFolder edited;
    std::string text = engine::readFile("assets/tables/" + table);
    engine::writeFile(edited / "tables" / table, text.replace(text.find(from), from.size(), to));
    const engine::Files files({edited.path(), "assets"});
    try {
        const tarnvale::Tables tables;
        Findings findings;
        checkFighters(tables, findings);
        checkEconomy(tables, findings);
        return fmt::to_string(fmt::join(findings.lines(), "\n"));
    } catch (const engine::Error& failure) {
        return failure.what();
    }
}

TEST(ContentChecksTest, NamesTheSlipsThatAnEditorMakes) {
    EXPECT_EQ(verdict("hero.json", "", ""), "");

    const char* const slips[][4] = {
        {"skills.json", "\"heal\"", "\"heel\"", "tables/skills.json: row 6: \"heel\""},
        {"troops.json", "\"percentPerStrengthen\": ", "\"percentPerStrengthen\": 1", "into GW002 weakens"},
        {"generals.json", "\"percentPerStep\": ", "\"percentPerStep\": -", "GW026 step 2 is no gain"},
        {"gems.json", "[\"BS09001\"", "[\"BS09002\"", "BS10001 is made of BS09002"},
        {"plants.json", "\"maxNum\": ", "\"maxNum\": 1", "caps add up to"},
        {"trophies.json", "\"goal\": 80", "\"goal\": 81", "cleared80 cannot be finished"},
        {"daily_tasks.json", "\"id\": \"online\"", "\"id\": \"login\"", "\"login\" is empty or taken"},
    };
    for (const auto& [table, from, to, message] : slips)
        EXPECT_THAT(verdict(table, from, to), testing::HasSubstr(message));
}

} // namespace
} // namespace check_tables
