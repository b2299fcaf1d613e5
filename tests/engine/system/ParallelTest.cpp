/*
 * Runs many small pieces through inParallel() and uses atomic counters to check that each runs
 * exactly once per call, and that a failure comes back to the caller only after the running pieces
 * have finished.
 */
#include "engine/system/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(Parallel, EveryPieceRunsOnceEvenWhenCallsAreNestedAndComeFromManyThreads) {
    constexpr std::size_t kOuter = 40, kInner = 50;
    std::vector<std::atomic<int>> runs(kOuter * kInner);
    const auto all = [&] {
        inParallel(kOuter, [&](std::size_t outer) {
            // Every pair has a counter of its own: outer 2 and inner 7 count at 2 × 50 + 7 = 107.
            inParallel(kInner, [&](std::size_t inner) { ++runs[outer * kInner + inner]; });
        });
    };
    // Several callers at once, each with more pieces than there are threads to help.
    std::vector<std::thread> callers(3);
    for (std::thread& caller : callers)
        caller = std::thread(all);
    for (std::thread& caller : callers)
        caller.join();
    // Three callers each ran the whole set, so every counter must stand at 3.
    for (std::size_t piece = 0; piece < runs.size(); ++piece)
        ASSERT_EQ(runs[piece], 3) << piece;
    inParallel(0, [](std::size_t) { FAIL() << "a piece of nothing ran"; });
}

TEST(Parallel, AFailureIsThrownToTheCallerOnceEveryPieceBegunHasReturned) {
    std::atomic<int> running = 0, begun = 0;
    const auto piece = [&](std::size_t index) {
        ++begun;
        ++running;
        // The pause keeps other pieces busy while piece 3 throws, so returning too early would
        // leave running above 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --running;
        if (index == 3)
            throw std::runtime_error("piece 3");
    };
    try {
        inParallel(200, piece);
        ADD_FAILURE() << "no failure came back";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "piece 3");
    }
    EXPECT_EQ(running, 0);
    // Those not yet begun when it failed were skipped.
    EXPECT_LT(begun, 200);
}

} // namespace
} // namespace engine
