// A crowded story battle, shared by the benchmarks of drawing and of memory.
#pragma once

#include "app/layers/battle/CombatLayer.h"

namespace bench {

/// A story battle of a late level, its field filled with units on automatic play; the game must be on a fresh save.
class Crowd {
public:
    static constexpr int kUnits = 60;

    /// Runs frames of `step` until the field holds the crowd.
    explicit Crowd(const std::function<void()>& step);

    /// Keeps the crowd up: run it before each frame.
    void tend();
    int units() const;

private:
    engine::Handle<tarnvale::CombatLayer> controller_;
    int frames_ = 0;
};

} // namespace bench
