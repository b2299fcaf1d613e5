#pragma once

#include "engine/Engine.h"

namespace tarnvale {

/// One run of the game, and the owner of everything that exists once in it. To restart the game, make a new one.
class Game {
public:
    struct Options {
        /// Holds the save and downloaded content.
        std::filesystem::path saveFolder;
        std::optional<engine::Simulation> simulation;
    };

    /// Asks for the first scene. Throws `engine::Error` when the game cannot run here.
    explicit Game(const Options& options);
    ~Game();

    /// One frame, without drawing.
    void step(engine::Seconds elapsed);

    engine::Engine& engine() { return engine_; }

private:
    engine::Engine engine_;
};

} // namespace tarnvale
