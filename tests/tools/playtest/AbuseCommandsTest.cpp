// The checks after a burst of random input must be able to fail, and `home` must find its way past what covers the
// camp.
#include "support/game/GameTest.h"

namespace test {
namespace {

using testing::HasSubstr;

class AbuseCommands : public GameTest {
protected:
    /// What the script complains of; empty when it passes.
    std::string run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream errors;
        playtest::runScript(session, script, "script", errors);
        return errors.str();
    }
};

TEST_F(AbuseCommands, HomeTapsBackThroughABoxOverAPageAndFailsWhereItCannot) {
    play("player 阿斗\ntap mailSprite\nuntil MailLayer\nopen PlantSpeedLayer\nexpect Dialog");
    // The box in front closes first.
    EXPECT_THAT(run("home 1"), HasSubstr("the camp is not reached after 1 steps; shown: TitleBgLayer MailLayer\n"));
    play("home\nexpect-no Dialog\nexpect-no MailLayer\nexpect GameMainScene");
}

TEST_F(AbuseCommands, ANegativeBalanceIsDebt) {
    play("player 阿斗\nset silver 0\nexpect-no-debt");
    EXPECT_THAT(run("set silver -3\nset coins -1\nexpect-no-debt"),
                HasSubstr("below zero: player.coins -1, player.silver -3"));
}

} // namespace
} // namespace test
