// What a crowded story battle costs a frame on the screen: the field, its weather, the fight's figures and effects,
// and the heads-up layer, updated and batched into draw calls.
#include "Crowd.h"
#include "Game.h"
#include "engine/system/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tarnvale;

constexpr engine::Seconds kFrame{1.0 / 60};

void crowdedBattle(benchmark::State& state) {
    const engine::TemporaryFolder save;
    Game game({.saveFolder = save.path(), .simulation = engine::Simulation{}});
    bench::Crowd crowd([&] { game.step(kFrame); });

    std::vector<double> milliseconds;
    std::vector<int> calls;
    int drawCalls = 0;
    int units = 0;
    for (auto _ : state) {
        crowd.tend();
        const auto start = std::chrono::steady_clock::now();
        game.step(kFrame);
        engine::Renderer& renderer = game.engine().draw();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, renderer.drawCalls());
        calls.push_back(renderer.drawCalls());
        units = std::max(units, crowd.units());
        renderer.present();
    }
    std::ranges::sort(milliseconds);
    state.counters["update_and_batching_ms"] = milliseconds[milliseconds.size() / 2];
    std::ranges::sort(calls);
    state.counters["draw_calls_median"] = calls[calls.size() / 2];
    state.counters["draw_calls_at_most"] = drawCalls;
    state.counters["units_at_most"] = units;
}
BENCHMARK(crowdedBattle)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
