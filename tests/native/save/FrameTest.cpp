/*
 * Checks that the frame is the unit of saving: reading touches neither SQL nor the disk, a frame
 * without changes writes nothing, and changes are kept only once their frame has ended. SQL is
 * counted by a trace on SQLite itself, and disk writes by the times of the files. Replacing the
 * game without ending the frame stands for a crash.
 */
#include "support/native/NativeTest.h"

#include <sqlite3.h>

namespace tarnvale {
namespace {

using FrameTest = test::NativeTest;

/// Counts the statements run on every connection that is opened while it lives.
class SqlCounter {
public:
    // Affects only connections opened from now on, so the counter has to exist before the game
    // opens its save.
    SqlCounter() { sqlite3_auto_extension(entryPoint()); }
    ~SqlCounter() { sqlite3_cancel_auto_extension(entryPoint()); }

    // Sets the count back to 0, so each call reports the statements run since the one before.
    static int take() { return std::exchange(statements_, 0); }

private:
    using EntryPoint = void (*)();

    // SQLite registers the hook under this plain type but calls it with the parameters of attach,
    // hence the cast.
    static EntryPoint entryPoint() { return reinterpret_cast<EntryPoint>(&attach); }
    static int attach(sqlite3* connection, char**, const sqlite3_api_routines*) {
        // The increment does the counting, and multiplying by 0 makes the callback return 0.
        const auto count = [](unsigned, void*, void*, void*) { return ++statements_ * 0; };
        return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, count, nullptr);
    }

    static inline int statements_ = 0;
};

// Compared as a whole map, so a file that was added or removed shows up as well as one that was
// rewritten.
std::map<std::string, std::filesystem::file_time_type> writeTimes(const std::filesystem::path& folder) {
    std::map<std::string, std::filesystem::file_time_type> times;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        times[entry.path()] = entry.last_write_time();
    return times;
}

TEST_F(FrameTest, ReadingRunsNoSqlAndAFrameThatChangesNothingLeavesTheDiskAlone) {
    const SqlCounter sql;
    restart();
    createPlayer().setEquipId("ZB001");
    DPay::into();
    native->endFrame();
    // Shows that the counter is attached. Without this, the 0 expected at the end would prove
    // nothing.
    ASSERT_GT(sql.take(), 0);
    const auto before = writeTimes(settings.saveFolder);

    EXPECT_GT(player().getAttackAddition(), 0);
    EXPECT_FALSE(db().getCupTaskList().empty() || db().getIllustrate().empty() || db().level(12).isComplete(1));
    EXPECT_EQ(prefs().getInteger("TrialsNum"), 3);
    // Writing the value that is already there, or noticing a day already noticed, must not count
    // as a change.
    player().setCoins(player().getCoins());
    db().noticeNewDay();
    native->endFrame();

    EXPECT_EQ(sql.take(), 0);
    EXPECT_EQ(writeTimes(settings.saveFolder), before);
}

TEST_F(FrameTest, AFrameThatNeverEndsLeavesNoTrace) {
    const Amount coins = createPlayer().getCoins();
    native->endFrame();
    player().setCoins(0);
    prefs().setBool("granted", true);
    // Despite its name this does not commit: without the end of the frame the coins are lost as
    // well.
    db().saveUserInfo();

    native.emplace(settings);
    EXPECT_EQ(player().getCoins(), coins);
    EXPECT_FALSE(prefs().getBool("granted"));
}

TEST_F(FrameTest, ProgressCanBeReadBeforeUpdateDB) {
    settings.saveFolder = folder / "first start";
    native.emplace(settings);
    // The folder is new and updateDB was not called. Progress reads as not complete, while the
    // player is null until created.
    EXPECT_FALSE(db().getLevelsSettingById("GKA012")->isComplete(1));
    EXPECT_EQ(db().getPlayerData(), nullptr);

    db().level(12).setStar(1, 2);
    native->endFrame();
    native.emplace(settings);
    EXPECT_TRUE(db().getLevelsSettingById("GKA012")->isComplete(1));
}

} // namespace
} // namespace tarnvale
