#pragma once

#include "engine/system/Time.h"

#include <string>

namespace tarnvale {

/// The full stops that come and go after a text while the player waits.
class WaitingDots {
public:
    static constexpr std::size_t kMostDots = 3;

    /// Lets a frame's time pass, and gives `text` with the dots that are then due.
    std::string advance(engine::Seconds elapsed, std::string_view text);

private:
    static constexpr engine::Seconds dotUpdateTime_{0.2};
    std::size_t countDot_ = 0;
    engine::Seconds preTime_{};
    engine::Seconds nowTime_{};
};

} // namespace tarnvale
