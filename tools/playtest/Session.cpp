/*
 * Owns one running game and moves it on a frame at a time, with a fixed step. Waiting and running
 * until a condition both go through `frame`, which also keeps the timings and turns an error in
 * the game's log into an exception. Sounds and music are noted as they start and handed over on
 * request.
 */
#include "playtest/Session.h"

#include <chrono>
#include <utility>

namespace playtest {

using namespace engine;

// The script's stream is seeded with the complement of the game's seed: runs can be repeated, yet
// the two do not draw the same numbers. The sink is declared before the game, so it also hears
// errors logged while the game is being made.
Session::Session(tarnvale::Game::Options options, std::ostream& output)
    : options_(std::move(options)),
      output_(output),
      random_(~options_.simulation.value().seed),
      sink_([this](log::Level level, const std::string& message) {
          if (level == log::Level::Error && !firstError_)
              firstError_ = message;
          else if (level == log::Level::Warning)
              log::print(level, message);
      }) {
    // The chosen path stays in the options, so a restart finds the same save.
    if (options_.saveFolder.empty())
        options_.saveFolder = scratch_.path();
    start();
}

void Session::start() {
    game_.emplace(options_);
    Audio::current().setListener([this](Audio::Kind kind, std::string_view path) {
        auto& played = kind == Audio::Kind::Sound ? sounds_ : tunes_;
        if (std::ranges::find(played, path) == played.end())
            played.emplace_back(path);
    });
    frame();
}

// The time is read before the old game goes. The new seed comes from the script's stream, so a
// restarted game does not repeat its earlier choices, but a repeated run does.
void Session::restart() {
    options_.simulation->date = Clock::current().localTime();
    options_.simulation->seed = random_.next();
    game_.reset();
    start();
}

// The first error is never cleared, so once there is one every later frame throws as well.
void Session::throwIfFailed() const {
    if (firstError_)
        throw Error("the game logged an error: {}", *firstError_);
}

void Session::frame() {
    const auto start = std::chrono::steady_clock::now();
    game_->step(kFrame);
    const Seconds took = std::chrono::steady_clock::now() - start;
    frameTimes_.total += took;
    frameTimes_.longest = std::max(frameTimes_.longest, took);
    throwIfFailed();
}

// Rounds to whole frames: 0.5 s is 30 frames, and 0.004 s is none.
void Session::wait(Seconds duration) {
    for (auto frames = std::llround(duration / kFrame); frames > 0; --frames)
        frame();
}

// `done` is asked before the first frame and again after the last, so a limit of zero still tests
// it once.
bool Session::runUntil(const std::function<bool()>& done, Seconds limit) {
    for (auto frames = std::llround(limit / kFrame); !done(); --frames) {
        if (frames <= 0)
            return false;
        frame();
    }
    return true;
}

std::vector<std::string> Session::takeSounds() {
    return std::exchange(sounds_, {});
}

std::vector<std::string> Session::takeTunes() {
    return std::exchange(tunes_, {});
}

Session::FrameTimes Session::takeFrameTimes() {
    return std::exchange(frameTimes_, {});
}

} // namespace playtest
