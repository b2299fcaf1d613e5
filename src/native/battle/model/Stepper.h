#pragma once

#include <algorithm>

namespace tarnvale::battle {

inline constexpr int kStepsPerSecond = 60;
/// The seconds that one step of a battle takes.
inline constexpr float kStep = 1.f / kStepsPerSecond;

/// Runs a timer down by one step. True when it has run out, now or earlier.
inline bool countDown(float& seconds) {
    seconds = seconds > 1.5f * kStep ? seconds - kStep : 0;
    return seconds == 0;
}

/// Turns frames of any length into whole steps.
class Stepper {
public:
    /// How many steps fall due in a frame of `seconds`.
    int advance(double seconds) {
        owed_ += seconds * kStepsPerSecond;
        const int steps = int(owed_ + kRounding);
        owed_ -= steps;
        return steps;
    }

    /// How far the present is between the last two steps, from 0 to 1.
    float blend() const { return float(std::max(owed_, 0.0)); }

private:
    // Frames that add up to a whole step must yield it, although their sum is a hair short in binary.
    static constexpr double kRounding = 1e-4;

    double owed_ = 0;
};

} // namespace tarnvale::battle
