// Prints the balance table: every level and the duel, played automatically with the growth intended for them.
#include "engine/system/Files.h"
#include "native/battle/rehearsal/Rehearsal.h"
#include "native/rules/Limits.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace balance {
namespace {

using namespace tarnvale;
using namespace tarnvale::battle;

/// Prints the table, a line at a time.
class Report {
public:
    explicit Report(int seeds) : seeds_(seeds) {}

    // Prints a row for each level, with a cell for each difficulty and two more at difficulty 1.
    // The headings are fixed at three difficulties and fit the rows only while `kMaxDifficulty` is
    // 3.
    void printLevels(int first, int last) {
        fmt::print("Each cell: battles won of {}, and of those won the mean seconds, life left and stars.\n\n", seeds_);
        fmt::print("level hero | {:19} | {:19} | {:19} | {:19} | {:19}\n", "difficulty 1", "difficulty 2",
                   "difficulty 3", "1, six levels short", "1, never dodging");
        for (int level = first; level <= last; ++level) {
            fmt::print("{:5} {:4}", level, battles_.rank(level).intended.hero);
            for (int difficulty = 1; difficulty <= kMaxDifficulty; ++difficulty)
                printCell(level, difficulty, battles_.rankOf(level, difficulty), Rehearsal::Play::Automatic);
            // Level 10 is played here with the growth of rank 4; up to level 7 the rank stays at
            // 1.
            printCell(level, 1, std::max(level - 6, 1), Rehearsal::Play::Automatic);
            printCell(level, 1, level, Rehearsal::Play::Stubborn);
            fmt::print("\n");
        }
    }

    void printDuel() {
        fmt::print("\nThe duel: stages won in each run, and the mean seconds of a stage.\n\n rank hero |\n");
        for (const RankRow& row : battles_.ranks) {
            fmt::print("{:5} {:4} |", row.rank, row.intended.hero);
            float seconds = 0;
            int stages = 0;
            for (int seed = 1; seed <= seeds_; ++seed) {
                const Outcome run = rehearsal_.duel(loadoutAt(row.rank), 1, battles_.duel.stages.size(), seed);
                fmt::print(" {:2}", run.stagesWon);
                seconds += run.seconds;
                // A lost run also spent time in the stage that stopped it, so that stage counts:
                // three won and then a defeat make four. It also keeps the divisor above zero when
                // no stage is won.
                stages += run.stagesWon + !run.won();
            }
            fmt::print(" | {:.0f}s\n", seconds / float(stages));
        }
    }

private:
    // Both tables get their loadouts here, from the growth intended for a rank.
    Loadout loadoutAt(int rank) const { return rehearsal_.muster().loadout(battles_.rank(rank).intended); }

    // Plays one battle with the seeds 1 to `seeds_` and prints the wins with their means. As the
    // seeds are the same in every cell, two cells differ by their settings and not by the choice
    // of seeds.
    void printCell(int level, int difficulty, int rank, Rehearsal::Play play) {
        Outcome sum;
        int wins = 0;
        bool undecided = false;
        for (int seed = 1; seed <= seeds_; ++seed) {
            const Outcome outcome = rehearsal_.story(loadoutAt(rank), level, difficulty, seed, play);
            // Noted before the test for a win, which may skip the rest of the round, so a single
            // battle without an end marks the cell.
            undecided |= outcome.result == Outcome::Result::Undecided;
            if (!outcome.won())
                continue;
            ++wins;
            sum.seconds += outcome.seconds;
            sum.life += outcome.life;
            sum.stars += outcome.stars;
        }
        // With no win the sums are zero, and dividing by 1 prints zeros where 0/0 would not be a
        // number.
        const auto count = float(std::max(wins, 1));
        // What follows the bar fills 19 characters, the width given to the headings. Life is a
        // fraction: a sum of 2 over four wins prints as 50%.
        fmt::print(" | {:2}{}{:4.0f}s {:3.0f}% {:4.1f}*", wins, undecided ? '?' : ' ', sum.seconds / count,
                   100 * sum.life / count, float(sum.stars) / count);
    }

    // Has to be at least 1 for the division in `printDuel`; `main` checks this on the command
    // line.
    const int seeds_;
    const Content content_ = Content::read();
    const BattleContent battles_ = BattleContent::read();
    // Built from the two fields above, so it must stay declared after them: fields are initialised
    // in the order of their declaration.
    Rehearsal rehearsal_{content_, battles_};
};

} // namespace
} // namespace balance

// NOLINTNEXTLINE(bugprone-exception-escape): only setting up the options can throw, on a fault in them
int main(int argc, char** argv) {
    CLI::App app("Prints the balance table. A ? marks a battle that came to no end.");
    std::string assets = "assets";
    int seeds = 10;
    // A first level above the last passes the check, which looks at each number alone; the table
    // then has headings but no rows.
    std::pair<int, int> levels{1, tarnvale::kLevelCount};
    app.add_option("--assets", assets, "The folder that holds tables/")->check(CLI::ExistingDirectory);
    app.add_option("--seeds", seeds, "How often each battle is played")->check(CLI::PositiveNumber);
    app.add_option("--levels", levels, "The first and the last level")->check(CLI::Range(1, tarnvale::kLevelCount));
    CLI11_PARSE(app, argc, argv);

    try {
        // The chosen folder is passed on only here, and the fields of `Report` read the content as
        // it is built, so this comes first.
        const engine::Files files({assets});
        balance::Report report(seeds);
        report.printLevels(levels.first, levels.second);
        report.printDuel();
    } catch (const std::exception& failure) {
        // Rows printed before the failure stay on standard output; the message goes to the error
        // stream.
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
