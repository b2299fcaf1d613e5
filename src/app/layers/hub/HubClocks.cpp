/*
 * Adds up elapsed time and reports when the hub's talk and vitality fall due.
 */
#include "app/layers/hub/HubClocks.h"

#include <cmath>

namespace tarnvale {
namespace {

constexpr engine::Seconds kTalkInterval{60};
constexpr engine::Seconds kVitalityInterval{300};

} // namespace

HubClocks::Due HubClocks::advance(engine::Seconds elapsed) {
    const engine::Seconds preTimeCount_ = timeCount_;
    timeCount_ = engine::Seconds(std::fmod((timeCount_ + elapsed).count(), kTalkInterval.count()));
    countSecond += elapsed;

    // The talk count wraps at 60, so a drop marks a passed minute: 59.5 plus 1 gives 0.5.
    const Due due{.talk = timeCount_ < preTimeCount_, .vitality = countSecond >= kVitalityInterval};
    if (due.vitality)
        countSecond = {};
    return due;
}

} // namespace tarnvale
