#pragma once

#include "engine/input/TextReceiver.h"
#include "engine/input/Touch.h"
#include "engine/system/Handle.h"
#include "engine/system/Service.h"

#include <vector>

namespace engine {

/// Gathers what the player does between two frames, whether it comes from a window or from a script.
class Input : public Service<Input> {
public:
    struct TouchEvent {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    struct WheelEvent {
        Vec2 location;
        float notches;
    };

    /// Moves of one finger within a frame are merged, because screens tell a tap from a drag by counting moves.
    void touch(TouchPhase phase, int id, Vec2 location);
    void wheel(Vec2 location, float notches) { wheels_.push_back({location, notches}); }
    /// Takes away every finger that is down, as when the window loses the focus.
    void cancelTouches();

    std::vector<TouchEvent> takeTouches();
    std::vector<WheelEvent> takeWheels();

    /// Where typing goes; empty when nothing is being edited.
    Handle<TextReceiver> focus() const { return focus_; }
    void setFocus(Handle<TextReceiver> receiver) { focus_ = std::move(receiver); }

private:
    std::vector<TouchEvent> touches_;
    std::vector<WheelEvent> wheels_;
    std::vector<TouchEvent> fingers_; ///< The newest event of each finger that is down.
    Handle<TextReceiver> focus_;
};

} // namespace engine
