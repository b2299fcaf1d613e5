// The real program in a window of a virtual display: how soon its first frame is up, and how much of the processors it
// takes while nobody uses it, in front, behind another window and hidden as a minimised window is, beside what one
// picture drawn at every frame takes the same renderer.
#include "Floor.h"
#include "Measures.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/TemporaryFolder.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 30s;
constexpr auto kSettling = 2s;
/// The loading screen's least time, before the hub.
constexpr auto kLoading = 2s;
constexpr auto kSampled = 4s;
constexpr int kStarts = 5;

/// A program started by the benchmark, which reads what it prints and ends it when it goes.
class Child {
public:
    /// `environment` is added to this process's own.
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0)
            throw engine::Error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);

        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable; ++variable)
            variables.emplace_back(*variable);
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const std::string& variable : variables)
            envp.push_back(const_cast<char*>(variable.c_str()));
        envp.push_back(nullptr);

        const int failure = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        output_ = output[0];
        if (failure != 0)
            throw engine::Error("cannot start {}: {}", arguments[0], std::strerror(failure));
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        stop();
        close(output_);
    }

    pid_t pid() const { return pid_; }

    /// The first line that holds `words`, or nothing if the program ends or `patience` passes first.
    std::optional<std::string> awaitLine(std::string_view words, engine::Seconds patience = kPatience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (;;) {
            for (std::size_t end; (end = text_.find('\n')) != std::string::npos;) {
                std::string line = text_.substr(0, end);
                text_.erase(0, end + 1);
                if (line.find(words) != std::string::npos)
                    return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            if (left <= 0ms || poll(&ready, 1, int(left.count())) <= 0)
                return std::nullopt;
            char bytes[4096];
            const ssize_t count = read(output_, bytes, sizeof bytes);
            if (count <= 0)
                return std::nullopt;
            text_.append(bytes, std::size_t(count));
        }
    }

    /// Waits for it to end by itself; returns its exit status.
    int wait() {
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return status;
    }

    void stop() {
        if (pid_ == 0)
            return;
        kill(pid_, SIGTERM);
        wait();
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
    std::string text_;
};

/// A virtual display of its own, which tells its number once it is ready.
class Display {
public:
    Display() {
        // Only the end that the display writes to is handed on to it.
        int ready[2];
        if (pipe(ready) != 0 || fcntl(ready[0], F_SETFD, FD_CLOEXEC) != 0)
            throw engine::Error("cannot make a pipe");
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                                 "1600x900x24", "-nolisten", "tcp", "-noreset"});
        close(ready[1]);
        std::string number;
        char digit;
        pollfd wait{ready[0], POLLIN, 0};
        while (poll(&wait, 1, 10000) > 0 && read(ready[0], &digit, 1) == 1 && digit != '\n')
            number += digit;
        close(ready[0]);
        if (number.empty())
            throw engine::Error("the virtual display did not start");
        name_ = ":" + number;
    }

    const std::string& name() const { return name_; }

private:
    std::optional<Child> server_;
    std::string name_;
};

/// The game on `display`, with its save in `home`.
Child startGame(const Display& display, const std::filesystem::path& home) {
    return Child(
        {(engine::programFolder() / "tarnvale").string()},
        {"DISPLAY=" + display.name(), "XDG_DATA_HOME=" + home.string(), "SDL_AUDIODRIVER=dummy", "LC_ALL=C.UTF-8"});
}

/// The processors that the game uses over a few seconds, in all its threads and in its main loop alone; on a machine
/// without a graphics card, the others are mostly the threads that draw in its place.
void measureCores(const Child& game, benchmark::State& state, const std::string& prefix) {
    const engine::Seconds all = bench::processorTime(game.pid());
    const engine::Seconds main = bench::mainThreadTime(game.pid());
    const bench::Stopwatch watch;
    std::this_thread::sleep_for(kSampled);
    state.counters[prefix + "_cores"] = (bench::processorTime(game.pid()) - all) / watch.elapsed();
    state.counters[prefix + "_main_thread_cores"] = (bench::mainThreadTime(game.pid()) - main) / watch.elapsed();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void startUntilFirstFrame(benchmark::State& state) {
    const Display display;
    const engine::TemporaryFolder returning;
    {
        Child first = startGame(display, returning.path());
        if (!first.awaitLine("the first frame is up"))
            throw engine::Error("the game showed no frame");
        // Its memory comes in large pages (`restartWithLargePages`).
        state.counters["huge_pages_MiB"] = bench::hugePagesMiB(first.pid());
    }
    std::vector<double> firstStart, laterStart;
    for (auto _ : state) {
        for (int start = 0; start < kStarts; ++start) {
            // A new player's first start, then one with a save.
            for (const bool fresh : {true, false}) {
                const engine::TemporaryFolder home;
                const bench::Stopwatch watch;
                Child game = startGame(display, fresh ? home.path() : returning.path());
                if (!game.awaitLine("the first frame is up"))
                    throw engine::Error("the game showed no frame");
                (fresh ? firstStart : laterStart).push_back(watch.milliseconds());
            }
        }
    }
    state.counters["new_player_ms"] = median(firstStart);
    state.counters["with_a_save_ms"] = median(laterStart);
}
BENCHMARK(startUntilFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A save past the opening, with its player on the hub.
void makeReturningPlayer(const std::filesystem::path& home) {
    std::ostringstream output;
    playtest::Session session({.saveFolder = home / "tarnvale", .simulation = engine::Simulation{}}, output);
    std::istringstream script("player 阿斗\nwait 1");
    if (!playtest::runScript(session, script, "bench", output))
        throw engine::Error("no player could be made: {}", output.str());
}

void idleAndMinimised(benchmark::State& state) {
    const Display display;
    for (auto _ : state) {
        {
            const engine::TemporaryFolder home;
            Child game = startGame(display, home.path());
            if (!game.awaitLine("the first frame is up"))
                throw engine::Error("the game showed no frame");
            std::this_thread::sleep_for(kSettling);
            measureCores(game, state, "idle");

            // Without a window manager, giving the keyboard to the screen itself is what turning to another window
            // comes to.
            Child away({"xdotool", "search", "--maxdepth", "0", "--name", "", "windowfocus", "--sync"},
                       {"DISPLAY=" + display.name()});
            if (away.wait() != 0)
                throw engine::Error("the window could not be left");
            std::this_thread::sleep_for(kSettling);
            measureCores(game, state, "background");

            // Without a window manager, hiding the window is what minimising it comes to.
            Child hide({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(game.pid()), "--name",
                        "Tarnvale", "windowunmap"},
                       {"DISPLAY=" + display.name()});
            if (hide.wait() != 0)
                throw engine::Error("the window could not be hidden");
            std::this_thread::sleep_for(kSettling);
            measureCores(game, state, "minimised");
        }
        {
            // A returning player's hub, with its weather, is what a window left open shows most often.
            const engine::TemporaryFolder home;
            makeReturningPlayer(home.path());
            Child game = startGame(display, home.path());
            if (!game.awaitLine("the first frame is up"))
                throw engine::Error("the game showed no frame");
            std::this_thread::sleep_for(kLoading + kSettling);
            measureCores(game, state, "hub_idle");
        }
        {
            // What the renderer takes at the least for a window that changes every frame, against which the game's
            // figures in front are read.
            Child picture({(engine::programFolder() / "bench").string(), bench::kDrawAPictureEveryFrame},
                          {"DISPLAY=" + display.name()});
            if (!picture.awaitLine("drawing"))
                throw engine::Error("the picture was not drawn");
            std::this_thread::sleep_for(kSettling);
            measureCores(picture, state, "one_picture");
        }
    }
}
BENCHMARK(idleAndMinimised)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
