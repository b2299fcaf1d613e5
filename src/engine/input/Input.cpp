/*
 * Gathers touches and wheel turns into lists that the take methods hand over and empty, while
 * `fingers_` carries over which fingers are down.
 */
#include "engine/input/Input.h"

#include <utility>

namespace engine {

void Input::touch(TouchPhase phase, int id, Vec2 location) {
    const TouchEvent event{phase, id, location};
    const auto finger = std::ranges::find(fingers_, id, &TouchEvent::id);
    const bool down = finger != fingers_.end();
    // Drops a second Began for a finger that is down, and anything else for one that is not, such
    // as an end arriving after `cancelTouches`.
    if (down == (phase == TouchPhase::Began))
        return;

    if (phase == TouchPhase::Began) {
        fingers_.push_back(event);
    } else if (phase != TouchPhase::Moved) {
        fingers_.erase(finger);
    } else {
        if (std::exchange(finger->location, location) == location)
            return;
        // Only this finger's newest event may be rewritten: Began, Moved to A, Moved to B becomes
        // Began, Moved to B.
        const auto last = std::ranges::find(touches_.rbegin(), touches_.rend(), id, &TouchEvent::id);
        if (last != touches_.rend() && last->phase == TouchPhase::Moved) {
            last->location = location;
            return;
        }
    }
    touches_.push_back(event);
}

void Input::cancelTouches() {
    for (const TouchEvent& finger : std::exchange(fingers_, {}))
        touches_.push_back({TouchPhase::Cancelled, finger.id, finger.location});
}

std::vector<Input::TouchEvent> Input::takeTouches() {
    return std::exchange(touches_, {});
}

std::vector<Input::WheelEvent> Input::takeWheels() {
    return std::exchange(wheels_, {});
}

} // namespace engine
