/*
 * Runs the whole game in simulation for a test, driven by playtest scripts, with script failures
 * and reports turned into text the test can show or check.
 */
#include "support/game/GameTest.h"

namespace test {
namespace {

tarnvale::Game::Options simulated(tarnvale::Game::Options options) {
    // A simulation that the test chose is kept.
    options.simulation = options.simulation.value_or(engine::Simulation{});
    // A test asks only a server of its own.
    if (options.updates.server == tarnvale::config::kUpdateServer)
        options.updates.server.clear();
    return options;
}

} // namespace

// The session is given output, which is declared before it and so outlives it.
GameTest::GameTest(tarnvale::Game::Options options) : session(simulated(std::move(options)), output) {}

void GameTest::play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream errors;
    EXPECT_TRUE(playtest::runScript(session, lines, "script", errors)) << errors.str();
}

void GameTest::startOnEmptyScene() {
    playtest::createGuidedPlayer("阿斗");
    engine::Director::current().replaceScene(engine::create<engine::Scene>());
    session.frame();
}

std::string GameTest::reports() {
    session.frame();
    const auto file = session.options().saveFolder / "reports.log";
    return exists(file) ? engine::readFile(file) : "";
}

} // namespace test
