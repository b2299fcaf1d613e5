#pragma once

#include "Game.h"
#include "engine/system/Log.h"
#include "engine/system/TemporaryFolder.h"

#include <functional>
#include <iosfwd>

namespace playtest {

/// The game, run without a window on a virtual clock, as fast as it can be.
class Session {
public:
    static constexpr engine::Seconds kFrame{1.0 / 60};

    /// With no save folder in `options`, a fresh temporary one is used.
    Session(tarnvale::Game::Options options, std::ostream& output);

    tarnvale::Game& game() { return *game_; }
    /// What the next `restart` starts the game with.
    tarnvale::Game::Options& options() { return options_; }
    std::ostream& output() { return output_; }
    /// For the script's own choices, which must not disturb the game's.
    engine::RandomStream& random() { return random_; }

    /// Throws `engine::Error` if the game has logged an error, as does everything that runs frames.
    void throwIfFailed() const;
    void frame();
    void wait(engine::Seconds duration);
    /// Runs frames until `done`; returns false if `limit` passes first.
    bool runUntil(const std::function<bool()>& done, engine::Seconds limit);
    /// Ends the game as a kill would, and starts it on the same save at the same time of day.
    void restart();

    /// The sounds played since this was last asked.
    std::vector<std::string> takeSounds();
    /// The music started since this was last asked, each piece once.
    std::vector<std::string> takeTunes();

    /// The wall time that frames took to step, all together and the longest, since this was last asked.
    struct FrameTimes {
        engine::Seconds total{};
        engine::Seconds longest{};
    };
    FrameTimes takeFrameTimes();

    /// What a screen's opener calls once what the screen stands over (a battle, say) is ready and before the screen
    /// is made, so that a measure of the screen can leave out the making of its backdrop.
    void backdropReady() {
        if (onBackdropReady_)
            onBackdropReady_();
    }
    void setOnBackdropReady(std::function<void()> hook) { onBackdropReady_ = std::move(hook); }

private:
    void start();

    tarnvale::Game::Options options_;
    std::ostream& output_;
    engine::RandomStream random_;
    engine::TemporaryFolder scratch_;
    std::optional<std::string> firstError_;
    std::vector<std::string> sounds_;
    std::vector<std::string> tunes_;
    FrameTimes frameTimes_;
    std::function<void()> onBackdropReady_;
    engine::log::Sink sink_;
    std::optional<tarnvale::Game> game_;
};

} // namespace playtest
