#pragma once

#include "app/common/Ui.h"
#include "playtest/Commands.h"
#include "playtest/Target.h"

#include <gmock/gmock.h>

#include <sstream>

namespace test {

/// A test of the whole game, for what a scenario cannot set up or see. It starts on a fresh save with no player.
class GameTest : public testing::Test {
protected:
    explicit GameTest(tarnvale::Game::Options options = {});

    /// Runs lines of a playtest script; a failure fails the test.
    void play(const std::string& script);
    /// A new player who has finished the guide, on an empty scene.
    void startOnEmptyScene();

    static bool shown(std::string_view target) { return playtest::findTarget(target) != nullptr; }
    /// The lines of `DPay`'s log.
    std::string reports();

    std::ostringstream output;
    playtest::Session session;
};

} // namespace test
