#pragma once

#include "engine/system/Geometry.h"

#include <functional>

namespace engine {

/// One finger on the screen, or the mouse while its button is down. Points are in screen coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    int moves = 0; ///< How often it has moved; at most once a frame.

    Vec2 delta() const { return location - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What a node does about touches. Every handler may be left out.
struct TouchListener {
    /// Offered every new touch, wherever it is and even while the node is hidden. Returns whether it claims the
    /// touch; only then do the other handlers hear of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// In place of `ended` when the touch is taken away, or its end is swallowed by a listener in front.
    std::function<void(const Touch&)> cancelled;
    /// The mouse wheel turned over the node; positive notches are away from the player.
    std::function<void(float notches)> wheel;
    /// Whether the listeners behind this one miss what it claims. Read after each handler, which may change it.
    bool swallow = true;
};

} // namespace engine
