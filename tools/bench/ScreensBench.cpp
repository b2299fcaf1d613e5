// The game's screens, played through the playtest driver and drawn offscreen: how long each takes to build, how long
// the loading screen stays up against its least time, how much memory a run holds at most, and whether trips between
// the hub and a battle leave anything behind.
#include "Crowd.h"
#include "Measures.h"
#include "app/common/Screens.h"
#include "app/common/Services.h"
#include "app/views/LoadingScene.h"
#include "engine/render/Texture.h"
#include "playtest/Commands.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

using namespace tarnvale;
using playtest::Session;

constexpr engine::Seconds kLeastLoadingTime = LoadingParams{}.time;
constexpr int kRoundTrips = 50;

/// What `open` can open but the game never shows: single assets, the early prototype, battles without controls.
const std::set<std::string, std::less<>> kNotPages{"Layout",       "Particles",  "Skeleton",      "GameMainLayer",
                                                   "ChapterScene", "Transition", "BattlePreview", "DuelPreview"};

Game::Options simulated() {
    return {.simulation = engine::Simulation{}};
}

void run(Session& session, const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream errors;
    if (!playtest::runScript(session, lines, "bench", errors))
        throw engine::Error("{}", errors.str());
}

/// Draws the frame and waits until the picture is finished, as showing it would.
void draw(Game& game) {
    engine::Renderer& renderer = game.engine().draw();
    renderer.present();
    const SDL_Rect corner{0, 0, 1, 1};
    engine::Color pixel;
    SDL_RenderReadPixels(game.engine().window().device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// Every page, or with `BENCH_PAGES` set to names between commas, those alone.
std::vector<std::string> pages() {
    const char* chosen = std::getenv("BENCH_PAGES");
    const std::string only = chosen ? fmt::format(",{},", chosen) : "";
    std::ostringstream names;
    Session session(simulated(), names);
    run(session, "screens");
    std::vector<std::string> found;
    std::istringstream lines(names.str());
    for (std::string name; std::getline(lines, name);)
        if (!kNotPages.contains(name) && (only.empty() || only.find(fmt::format(",{},", name)) != std::string::npos))
            found.push_back(name);
    return found;
}

/// Opens a page as the game would, over the hub of a player who has finished the guide, and draws it. Of the frames
/// that its opener runs to get there, only the longest counts. A page that stands over a battle counts from when the
/// battle stands and has been drawn once: building the battle is the battle's cost, not the page's.
struct PageTime {
    double build = 0; ///< Opening it, in milliseconds, down to its scene graph and pending pictures.
    double draw = 0;  ///< Its first drawing: rasterising its text and sending its pictures to the renderer.
    double total() const { return build + draw; }
};

PageTime pageTime(const std::string& page) {
    std::ostringstream output;
    Session session(simulated(), output);
    run(session, "player 阿斗");
    draw(session.game());
    session.takeFrameTimes();

    bench::Stopwatch watch;
    session.setOnBackdropReady([&] {
        draw(session.game());
        session.takeFrameTimes();
        watch = {};
    });
    run(session, "open " + page);
    const engine::Seconds built = watch.elapsed();
    draw(session.game());
    const engine::Seconds total = watch.elapsed();
    const Session::FrameTimes frames = session.takeFrameTimes();
    const double skipped = (frames.total - frames.longest).count() * 1000;
    return {.build = built.count() * 1000 - skipped, .draw = (total - built).count() * 1000};
}

void everyPageAndACrowd(benchmark::State& state) {
    bench::resetPeak();
    std::vector<std::pair<PageTime, std::string>> builds;
    for (auto _ : state)
        for (const std::string& page : pages())
            builds.emplace_back(pageTime(page), page);
    std::ranges::sort(builds, std::greater{}, [](const auto& build) { return build.first.total(); });
    std::cout << "   total    build     draw\n";
    for (const auto& [time, page] : builds)
        std::cout << fmt::format("{:>8.1f} {:>8.1f} {:>8.1f} ms  {}\n", time.total(), time.build, time.draw, page);
    state.counters["pages"] = double(builds.size());
    state.counters["slowest_page_ms"] = builds.front().first.total();
    state.counters["peak_after_pages_MiB"] = bench::peakResidentMiB();

    std::ostringstream output;
    Session session(simulated(), output);
    bench::Crowd crowd([&] { session.frame(); });
    for (int frame = 0; frame < 600; ++frame) {
        crowd.tend();
        session.frame();
        draw(session.game());
    }
    state.counters["crowd_units"] = crowd.units();
    state.counters["peak_MiB"] = bench::peakResidentMiB();
}
BENCHMARK(everyPageAndACrowd)->Iterations(1)->Unit(benchmark::kMillisecond);

bool loading() {
    const auto children = runningScene().children();
    return std::ranges::any_of(children, [](Node* view) { return dynamic_cast<LoadingScene*>(view); });
}

/// How long the loading screen stays up past its least time, with the game stepped and drawn in real time.
double loadingOverrun(Session& session, const std::function<void()>& leave) {
    Game& game = session.game();
    leave();
    const bench::Stopwatch watch;
    engine::Seconds previous{};
    do {
        const engine::Seconds now = watch.elapsed();
        game.step(now - std::exchange(previous, now));
        session.throwIfFailed();
        draw(game);

        if (now > 10 * kLeastLoadingTime)
            throw engine::Error("the loading screen does not end");
    } while (loading());
    return (watch.elapsed() - kLeastLoadingTime).count() * 1000;
}

void loadingScenes(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream output;
        Session session(simulated(), output);
        run(session, "player 阿斗");
        // The renderer is made at the first drawing, which is not the loading screen's to pay for.
        draw(session.game());
        double toBattle = 0, toHub = 0;
        for (const int level : {1, 20, 40, 60, 81}) {
            toBattle = std::max(toBattle, loadingOverrun(session, [level] { goToBattle(level, 1, false); }));
            toHub = std::max(toHub, loadingOverrun(session, goToHub));
        }
        state.counters["to_a_battle_over_ms"] = toBattle;
        state.counters["to_the_hub_over_ms"] = toHub;
        state.counters["to_the_duel_over_ms"] = loadingOverrun(session, goToDuel);
    }
    state.counters["least_time_ms"] = kLeastLoadingTime.count() * 1000;
}
BENCHMARK(loadingScenes)->Iterations(1)->Unit(benchmark::kMillisecond);

struct Census {
    std::size_t nodes = engine::Node::liveCount();
    std::size_t textures = engine::Texture::liveCount();
    std::size_t timers = engine::Scheduler::current().size();
    double resident = bench::residentMiB();
};

void hubAndBattleRoundTrips(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream output;
        Session session(simulated(), output);
        run(session, "player 阿斗");
        std::vector<Census> counts;
        for (int trip = 0; trip < kRoundTrips; ++trip) {
            run(session, fmt::format("open CombatScene {}\nwait 1", 1 + trip % 10));
            draw(session.game());
            run(session, "open GameMainScene\nwait 1");
            draw(session.game());
            counts.emplace_back();
        }
        const Census& first = counts.front();
        const Census& last = counts.back();
        state.counters["nodes_first"] = double(first.nodes);
        state.counters["nodes_last"] = double(last.nodes);
        state.counters["textures_first"] = double(first.textures);
        state.counters["textures_last"] = double(last.textures);
        state.counters["timers_first"] = double(first.timers);
        state.counters["timers_last"] = double(last.timers);
        state.counters["resident_first_MiB"] = first.resident;
        state.counters["resident_last_MiB"] = last.resident;
        // Resident memory swings by some 30 MiB between a hub and the next, with what the allocator keeps. What is
        // retained shows in its lows: the least of each twenty trips after the first ten, which meet every level once.
        const auto least = [&](std::size_t from, std::size_t to) {
            double lowest = counts[from].resident;
            for (std::size_t trip = from; trip < to; ++trip)
                lowest = std::min(lowest, counts[trip].resident);
            return lowest;
        };
        state.counters["resident_least_trips_11_30_MiB"] = least(10, 30);
        state.counters["resident_least_trips_31_50_MiB"] = least(30, counts.size());
    }
}
BENCHMARK(hubAndBattleRoundTrips)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
