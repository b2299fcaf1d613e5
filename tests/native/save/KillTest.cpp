/*
 * Kills the game two hundred times at random moments and checks that the save always balances. A
 * forked child buys one gem a frame and reports each committed frame through a pipe. The parent
 * kills it, opens the save and compares the coins, the gems and the purchase counter, which were
 * changed in the same frame and must agree. It also checks that no reported frame is missing.
 */
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "engine/system/TemporaryFolder.h"
#include "native/db/DDbManager.h"
#include "native/save/PrefStore.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace tarnvale {
namespace {

constexpr int kKills = 200;
// Large enough never to run out: it would pay for more than 140 billion gems.
constexpr Amount kFortune = 1'000'000'000'000;
constexpr Amount kGemPrice = 7;

/// The native layer without its tables, which are read once for all the runs.
struct Books {
    explicit Books(const std::filesystem::path& folder) : save(folder, {}) { db.updateDB(); }

    // Declared first, because the two members below are built on it and must be destroyed before
    // it.
    Save save;
    PrefStore prefs{save};
    DDbManager db{save};
};

/// Buys a gem in every frame, and writes a byte to `committed` after each. It says so too as it starts.
[[noreturn]] void shopForever(const std::filesystem::path& folder, int committed) try {
    const auto tell = [&] {
        // The child leaves through _exit, so that it does not run the cleanup of the test program
        // it was forked from.
        if (write(committed, "+", 1) != 1)
            _exit(1);
    };
    tell();
    Books books(folder);
    PlayerData& player = books.db.player();
    while (true) {
        player.setCoins(player.getCoins() - kGemPrice);
        books.db.setGemNumAdd("BS01001", 1);
        books.prefs.addInteger("purchases", 1);
        // The commit comes before the byte, so each byte after the first stands for a frame that
        // is already in the save.
        if (!books.save.commit())
            _exit(1);
        tell();
    }
} catch (...) {
    _exit(1);
}

TEST(KillTest, TheBooksBalanceWheneverTheGameIsKilled) {
    const engine::TemporaryFolder folder;
    const engine::Clock clock(engine::LocalTime{.year = 2026});
    const engine::Files files({"assets"});
    const Tables tables;
    // A fixed seed gives the same delays in every run, though where a kill falls still depends on
    // the scheduler.
    engine::RandomStream random(1);
    {
        // The block closes the save before the first fork, as an open SQLite connection must not
        // be carried into a child process.
        Books books(folder.path());
        books.db.createPlayerData("阿斗").setCoins(kFortune);
        ASSERT_TRUE(books.save.commit());
    }

    Amount bought = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            shopForever(folder.path(), ends[1]);
        // While the parent holds a writing end, the pipe never reports its end, and the loop that
        // empties it below would wait forever.
        close(ends[1]);

        // A quarter of the kills fall while the save is being opened and copied, the others among the purchases.
        Amount told = 0;
        char byte;
        for (int awaited = random.between(1, 4); told < awaited && read(ends[0], &byte, 1) == 1;)
            ++told;
        // One byte means that the child has only started, so the longer delay covers the opening
        // of the save.
        std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, told == 1 ? 12000 : 3000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Bytes written before the kill are still in the pipe and count as reported.
        while (read(ends[0], &byte, 1) == 1)
            ++told;
        close(ends[0]);
        // Any failure in the child ends in _exit(1), which is no signal and is caught here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself";

        Save save(folder.path(), {});
        const Amount gems = Stored<Amount>(save, "item.BS01001").get();
        ASSERT_EQ(save.takeTrouble(), std::nullopt);
        ASSERT_EQ(Stored<Amount>(save, "player.coins").get(), kFortune - gems * kGemPrice);
        ASSERT_EQ(PrefStore(save).getInteger("purchases"), gems);
        // The first byte of a round reports no purchase, hence the 1 taken off. With 10 bought
        // before and 4 bytes told, at least 13 gems are due. There may be more, as a kill can fall
        // between the commit and its byte.
        ASSERT_GE(gems, bought + told - 1) << "a committed frame was lost";
        bought = gems;
    }
    // Guards against a run in which the kills came too early for purchases to be tested.
    EXPECT_GT(bought, kKills / 2);
}

} // namespace
} // namespace tarnvale
