/*
 * Starts games on one temporary folder and drives them with scripts, to check what the player is
 * told when the save is damaged or already in use, and that the driver's own checks can fail.
 * Scripts return their complaints as text, so an empty string means success. The folder outlives
 * the session, which lets a later start find the earlier save.
 */
#include "playtest/Commands.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tarnvale {
namespace {

using testing::HasSubstr;

class SaveTroubleTest : public testing::Test {
protected:
    void start() {
        session.emplace(Game::Options{.saveFolder = folder.path(), .simulation = engine::Simulation{}}, output);
    }

    /// What the driver complains of; empty when the script passes.
    std::string play(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream errors;
        playtest::runScript(*session, lines, "script", errors);
        return errors.str();
    }

    engine::TemporaryFolder folder;
    std::ostringstream output;
    std::optional<playtest::Session> session;
};

TEST_F(SaveTroubleTest, ARestoredSaveIsToldUntilThePlayerHasAnswered) {
    start();
    ASSERT_EQ(play("player 阿斗\nset coins 77\nrestart\nset coins 99"), "");
    // The game is closed first, so that nothing it still writes can replace the damage. The coins
    // expected later are the 77 from before the restart, not the later 99.
    session.reset();
    engine::writeFile(folder / "save.db", "scribble");

    start();
    engine::Director::current().replaceScene(engine::create<engine::Scene>());
    EXPECT_EQ(play("wait 1\nexpect SaveNotice 已恢复\ntap SaveNotice/ok\nwait 1\nexpect-no SaveNotice\ncheck coins 77"),
              "");
    EXPECT_FALSE(session->game().hasEnded());
}

TEST_F(SaveTroubleTest, ASecondGameSaysWhyAndEnds) {
    const FolderLock firstGame(folder.path());
    start();
    EXPECT_THAT(play("state"), HasSubstr("could not open its save"));
    EXPECT_FALSE(session->game().hasEnded());
    EXPECT_EQ(play("expect SaveNotice 已经在运行\ntap SaveNotice/ok"), "");
    EXPECT_TRUE(session->game().hasEnded());
}

TEST_F(SaveTroubleTest, TheDriversChecksCanFailAndItsStateIsTheSave) {
    start();
    EXPECT_THAT(play("check coins 0"), HasSubstr("no player"));
    ASSERT_EQ(play("player 阿斗\nset coins 5\nset cleared 2\nset pref.word a\nstate"), "");
    EXPECT_THAT(output.str(), testing::AllOf(HasSubstr(R"("player.coins":5,)"), HasSubstr(R"("player.name":"阿斗")")));

    // Each line has to fail, and its complaint has to quote it.
    for (const char* line :
         {"check coins 6", "check coins 5.5", "check cleared 3", "check pref.word 0", "check pref.none true",
          "set level 61", "set cleared 1", "set gem.BS11001 1", "set luck 1", "player 刘备"})
        EXPECT_THAT(play(line), HasSubstr(line));
}

} // namespace
} // namespace tarnvale
