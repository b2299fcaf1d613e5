// Loads every table under ASSETS/tables and checks its rules. The build runs it whenever a table changes.
#include "check_tables/BattleChecks.h"
#include "check_tables/ContentChecks.h"
#include "check_tables/StoryChecks.h"
#include "engine/system/Files.h"

// Returns 0 when no fault was found, 1 when there are any and 2 for a wrong call, so that a build
// can stop on the result.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: check_tables ASSETS\n");
        return 2;
    }

    check_tables::Findings findings;
    try {
        // Must live as long as the checks, since checkStory looks for figures and emotes through
        // Files::current().
        const engine::Files files({argv[1]});
        const tarnvale::Tables tables;
        check_tables::checkFighters(tables, findings);
        check_tables::checkEconomy(tables, findings);
        check_tables::checkOpening(findings);
        const tarnvale::AppContent app = tarnvale::AppContent::read();
        const tarnvale::battle::BattleContent battles = tarnvale::battle::BattleContent::read();
        check_tables::checkAppContent(app, tables, findings);
        check_tables::checkBattles(tables, battles, findings);
        check_tables::checkStory(app, tables, battles, findings);
    } catch (const std::exception& failure) {
        // A failure to read ends the remaining checks but becomes one more finding, printed after
        // those already gathered.
        findings.require(false, "{}", failure.what());
    }

    for (const std::string& line : findings.lines())
        fmt::print(stderr, "error in the tables: {}\n", line);
    return findings.lines().empty() ? 0 : 1;
}
