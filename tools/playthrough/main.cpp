// Plays the whole game from a new save to the credits by taps alone, and prints its course level by level.
#include "playtest/Commands.h"
#include "playthrough/Player.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

int main(int argc, char** argv) {
    tarnvale::Game::Options options{.simulation = engine::Simulation{}};
    options.updates.server.clear();
    int days = 30;
    CLI::App app("Plays Tarnvale through from a new save, by taps alone, and prints the course of the run.");
    app.add_option("--seed", options.simulation->seed, "The seed of every random choice")->capture_default_str();
    app.add_option("--days", days, "The days of the calendar after which it gives up")->capture_default_str();
    int goal = 1000;
    app.add_option("--until", goal, "Stops with the victory in this level; the credits by default");
    bool verbose = false;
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
        for (const auto& mark : player.milestones())
            fmt::print("| {} | {} | {} | {} | {} |\n", mark.level, mark.day, mark.hero, mark.tries, mark.coins);
        if (!finished) {
            fmt::print(stderr, "playthrough: {}\n", player.trouble());
            if (verbose) {
                std::istringstream tree("tree\n");
                playtest::runScript(session, tree, "tree", std::cerr);
            }
            return 1;
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playthrough: {}\n", failure.what());
        return 1;
    }
}
