/*
 * Turns raw touches into presses, taps and drags. claim accepts one finger, and handle then passes
 * each phase to the widget and its ancestors through follow before the widget's own handlers hear
 * it. An ancestor that reports a drag thereby takes the tap away.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Renderer.h"

#include <utility>

namespace engine {

Widget::Widget()
    : listener_(listen({.began = [this](const Touch& touch) { return claim(touch); },
                        .moved = [this](const Touch& touch) { handle(TouchPhase::Moved, touch); },
                        .ended = [this](const Touch& touch) { handle(TouchPhase::Ended, touch); },
                        .cancelled = [this](const Touch& touch) { handle(TouchPhase::Cancelled, touch); }})) {}

void Widget::setBright(bool bright) {
    bright_ = bright;
    updateLook();
}

void Widget::setAvailable(bool available) {
    setEnabled(available);
    setBright(available);
}

bool Widget::claim(const Touch& touch) {
    if (!touchable_ || held_ || !isShown() || !reaches(touch.location))
        return false;
    // One disabled ancestor is enough to refuse the touch.
    for (Handle<Widget> widget = this; widget; widget = widget->ancestor<Widget>())
        if (!widget->enabled_)
            return false;
    // Cleared before Began is handled, because handle only ever adds to it: once dragged, a touch
    // cannot become a tap again.
    dragged_ = false;
    handle(TouchPhase::Began, touch);
    return true;
}

void Widget::handle(TouchPhase phase, const Touch& touch) {
    for (Handle<Widget> widget = this; widget; widget = widget->ancestor<Widget>())
        dragged_ |= widget->follow(phase, touch);

    const bool onTarget = enabled_ && !dragged_ && reaches(touch.location);
    // The ancestors have heard the real Ended by now; only this widget's handlers see it as
    // Cancelled.
    if (phase == TouchPhase::Ended && !onTarget)
        phase = TouchPhase::Cancelled;
    held_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // Sliding off the widget releases its look, and sliding back presses it again.
    setPressed(held_ && onTarget);

    // The handlers are copied because they may replace themselves.
    if (phase == TouchPhase::Ended)
        activate();
    if (const auto handler = touchHandler_)
        handler(phase, touch);
    if (const auto handler = clickHandler_; handler && phase == TouchPhase::Ended)
        handler();
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed)
        updateLook();
}

void Widget::draw(Renderer& renderer, const Placement& placement) const {
    if (fill_.a > 0)
        renderer.fillRect(placement.transform, localBounds(), (fill_ * placement.tint).premultiplied());
    Sprite::draw(renderer, placement);
}

} // namespace engine
