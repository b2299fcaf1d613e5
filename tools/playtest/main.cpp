/*
 * Reads the command line, sets up a game without a window and plays one script in it. The exit
 * code is 0 when the script succeeds and 1 when it fails or cannot be started; for faults in the
 * options the parser chooses the code.
 */
#include "playtest/Commands.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

// At most five digits are read for each side, which keeps both well within an int.
engine::Size parseSize(const std::string& text) {
    int width = 0, height = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d", &width, &height) != 2 || width < 1 || height < 1)
        throw engine::Error("\"{}\" is not a size such as 1334x750", text);
    return {float(width), float(height)};
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only setting up the options can throw, on a fault in them
int main(int argc, char** argv) {
    // The simulation must be present from the start: the options below bind to its fields, and
    // `Session` reads its seed.
    tarnvale::Game::Options options{.simulation = engine::Simulation{}};
    // Cleared before the options are added, so a server is asked only when one is given.
    options.updates.server.clear();
    std::string script, date = "2026-03-02 09:00", size = "1334x750";

    CLI::App app("Plays Tarnvale from a script, with no window and as fast as it can. See docs/playtest.md.");
    app.add_option("--save", options.saveFolder, "The folder of the save; a fresh temporary one by default");
    app.add_option("--seed", options.simulation->seed, "The seed of every random choice")->capture_default_str();
    app.add_option("--date", date, "The date and time at the start")->capture_default_str();
    app.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    app.add_option("--version", options.version, "The version that the game takes itself for")->capture_default_str();
    app.add_option("--update-server", options.updates.server, "The server to ask for updates; none by default");
    app.add_option("--update-key", options.updates.publicKey, "The public key of its packages, in hexadecimal");
    app.add_option("script", script, "The script, or - for the standard input")->required();
    try {
        app.parse(argc, argv);
        // Date and size arrive as text and are read only after parsing, so a fault in them is
        // reported by the second handler.
        options.simulation->date = engine::LocalTime::parse(date);
        options.simulation->screen = parseSize(size);

        // For - the open may fail, and the stream is then not used. The test comes before the
        // session, so a wrong path does not cost the start of a game.
        std::ifstream file(script);
        if (script != "-" && !file)
            throw engine::Error("cannot read {}", script);
        playtest::Session session(options, std::cout);
        return playtest::runScript(session, script == "-" ? std::cin : file, script, std::cerr) ? 0 : 1;
    } catch (const CLI::ParseError& failure) {
        // Asking for help also ends up here, and `exit` then prints the help text. This handler
        // has to stand before the general one, which would catch these exceptions too.
        return app.exit(failure);
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 1;
    }
}
