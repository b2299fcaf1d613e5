/*
 * Steps the dots after a text through 0, 1, 2, 3 and back to 0.
 */
#include "app/loader/WaitingDots.h"

#include <cmath>

namespace tarnvale {

std::string WaitingDots::advance(engine::Seconds elapsed, std::string_view text) {
    nowTime_ = engine::Seconds(std::fmod((nowTime_ + elapsed).count(), dotUpdateTime_.count()));
    // Time wraps at 0.2 s: 0.15 plus 0.1 becomes 0.05, and the drop marks a new step.
    if (nowTime_ < preTime_)
        countDot_ = (countDot_ + 1) % (kMostDots + 1);
    preTime_ = nowTime_;
    return std::string(text).append(countDot_, '.');
}

} // namespace tarnvale
