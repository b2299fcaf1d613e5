#pragma once

#include <cstdint>

namespace tarnvale::battle {

/// A battle's own luck: the same seed gives the same battle, whatever else the game draws meanwhile.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 2 + 1) { roll(); }

    /// A number from `low` up to `high`.
    float between(float low, float high) { return low + (high - low) * roll(); }
    bool chance(float probability) { return roll() < probability; }
    std::uint64_t state() const { return state_; }

private:
    // A linear congruential generator, of which only the well-mixed top 24 bits are used.
    float roll() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return float(state_ >> 40) / float(1 << 24);
    }

    std::uint64_t state_;
};

} // namespace tarnvale::battle
