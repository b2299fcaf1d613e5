/*
 * Turns a node into an action button with three touch handlers: the first claims a touch on the
 * shown button and swells it, the second calls released before shrinking it, and the one for a
 * cancelled touch only shrinks it.
 */
#include "app/layers/battle/HudButton.h"

namespace tarnvale {

void onHudPress(const Handle<Node>& button, std::function<void()> released, const Handle<Node>& alsoSwells) {
    const auto began = [button, alsoSwells](const Touch& touch) {
        if (!button->hits(touch.location) || !button->isShown())
            return false;
        magnifyAction(*button);
        if (alsoSwells)
            magnifyAction(*alsoSwells);
        return true;
    };
    const auto shrink = [button, alsoSwells](const Touch&) {
        shrinkAction(*button);
        if (alsoSwells)
            shrinkAction(*alsoSwells);
    };
    const auto ended = [button, released = std::move(released), shrink](const Touch& touch) {
        if (button->hits(touch.location) && released)
            released();
        // The handle is tested again because released() may have taken the button away.
        if (button)
            shrink(touch);
    };
    button->listen({.began = began, .ended = ended, .cancelled = shrink});
}

} // namespace tarnvale
