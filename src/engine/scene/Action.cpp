/*
 * Tells a running action when to stop, and shares out the time of a frame.
 */
#include "engine/scene/Action.h"

#include "engine/scene/Node.h"

namespace engine {

bool Action::Step::interrupted() const {
    return cancelled || !node.isOnStage();
}

bool Action::Step::spend(Seconds& elapsed, Seconds duration) {
    // Sixty sixtieths must make a second.
    constexpr Seconds kRoundingSlack = 1ns;
    const Seconds needed = duration - elapsed;
    // At 0.3s of 1s, a remaining 0.1s is used up, while 0.8s finishes it and leaves 0.1s.
    if (remaining + kRoundingSlack < needed) {
        elapsed += remaining;
        remaining = 0s;
        return false;
    }
    elapsed = duration;
    remaining = std::max(remaining - needed, Seconds(0));
    return true;
}

} // namespace engine
