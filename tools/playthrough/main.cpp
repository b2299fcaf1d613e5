// Plays the whole game from a new save to the credits by taps alone, prints its course level by level, and holds a
// run to the credits against what the balance aims at.
#include "native/rules/Limits.h"
#include "playtest/Commands.h"
#include "playthrough/Player.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

namespace {

using playthrough::Milestone;

/// What a whole run should come to: about a week or two, no level tried over and over, the hero at 15 in the first
/// kingdom and near 40 at the end.
constexpr int kFewestDays = 5;
constexpr int kMostDays = 21;
constexpr int kMostTries = 5;
constexpr int kFirstKingdom[] = {13, 30};
constexpr int kHeroInFirstKingdom = 15;
constexpr int kHeroAtTheEnd[] = {35, 45};

/// The ways in which a run to the credits misses the aims; empty when it meets them all.
std::vector<std::string> missedAims(const std::vector<Milestone>& run) {
    std::vector<std::string> missed;
    const int days = run.back().day;
    if (days < kFewestDays || days > kMostDays)
        missed.push_back(fmt::format("it took {} days, not {} to {}", days, kFewestDays, kMostDays));
    for (const Milestone& mark : run)
        if (mark.tries > kMostTries)
            missed.push_back(fmt::format("level {} took {} tries", mark.level, mark.tries));
    const auto heroAfter = [&run](int level) { return run.at(std::size_t(level - 1)).hero; };
    if (heroAfter(kFirstKingdom[0] - 1) >= kHeroInFirstKingdom || heroAfter(kFirstKingdom[1]) < kHeroInFirstKingdom)
        missed.push_back(fmt::format("the hero did not reach level {} in levels {} to {}", kHeroInFirstKingdom,
                                     kFirstKingdom[0], kFirstKingdom[1]));
    if (const int hero = run.back().hero; hero < kHeroAtTheEnd[0] || hero > kHeroAtTheEnd[1])
        missed.push_back(fmt::format("the hero ended at level {}", hero));
    return missed;
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only setting up the options can throw, on a fault in them
int main(int argc, char** argv) {
    tarnvale::Game::Options options{.simulation = engine::Simulation{}};
    options.updates.server.clear();
    int days = kMostDays;
    int goal = tarnvale::kLevelCount;
    bool verbose = false;
    CLI::App app("Plays Tarnvale through from a new save, by taps alone, and prints the course of the run.");
    app.add_option("--seed", options.simulation->seed, "The seed of every random choice")->capture_default_str();
    app.add_option("--days", days, "The days of the calendar after which he gives up")->capture_default_str();
    app.add_option("--until", goal, "Stops with the victory in this level; the credits by default")
        ->check(CLI::Range(1, tarnvale::kLevelCount));
    app.add_flag("--verbose", verbose, "Says every tap");
    CLI11_PARSE(app, argc, argv);
    try {
        options.simulation->date = engine::LocalTime::parse("2026-03-02 09:00");
        options.simulation->screen = {1334, 750};
        std::ostringstream quiet;
        playtest::Session session(options, verbose ? std::cerr : quiet);
        playthrough::Player player(session);
        player.verbose = verbose;
        const bool finished = player.playThrough(days, goal);

        fmt::print("| level | day | hero | tries | coins |\n|---:|---:|---:|---:|---:|\n");
        for (const Milestone& mark : player.milestones())
            fmt::print("| {} | {} | {} | {} | {} |\n", mark.level, mark.day, mark.hero, mark.tries, mark.coins);
        if (!finished) {
            fmt::print(stderr, "playthrough: {}\n", player.trouble());
            if (verbose) {
                std::istringstream tree("tree\n");
                playtest::runScript(session, tree, "tree", std::cerr);
            }
            return 1;
        }
        if (goal == tarnvale::kLevelCount) {
            const std::vector<std::string> missed = missedAims(player.milestones());
            for (const std::string& aim : missed)
                fmt::print(stderr, "playthrough: {}\n", aim);
            return missed.empty() ? 0 : 1;
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playthrough: {}\n", failure.what());
        return 1;
    }
}
