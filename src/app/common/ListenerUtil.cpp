/*
 * Puts the hit test and the press animation around a caller's touch callbacks. Everything ends in
 * addListentrTouchOneByOneOutEnd: addListentrTouchOneByOne adds a second hit test for the end of
 * the touch, and onTap and shieldTouches build on that. The callbacks hold the node by reference,
 * so they must not be called after it is gone.
 */
#include "app/common/ListenerUtil.h"

#include "engine/action/Actions.h"

namespace tarnvale {

TouchListener& ListenerUtil::addListentrTouchOneByOneOutEnd(Node& node, TouchCallbacks callbacks, bool swallow,
                                                            PressScale pressScale) {
    const auto began = [&node, pressScale, handler = std::move(callbacks.began)](const Touch& touch) {
        if (!node.hits(touch.location))
            return false;
        if (pressScale)
            node.run(act::scaleBy(kPressTime, *pressScale));
        return handler && handler(touch);
    };
    const auto ended = [&node, pressScale, handler = std::move(callbacks.ended)](const Touch& touch) {
        // The node shrinks back wherever the finger lifts, even off the node. This comes before
        // the handler, which may remove the node.
        if (pressScale)
            node.run(act::scaleTo(kPressTime, 1.f));
        if (handler)
            handler(touch);
    };
    return node.listen({.began = began, .moved = std::move(callbacks.moved), .ended = ended, .swallow = swallow});
}

TouchListener& ListenerUtil::addListentrTouchOneByOne(Node& node, TouchCallbacks callbacks, bool swallow,
                                                      PressScale pressScale) {
    callbacks.ended = [&node, handler = std::move(callbacks.ended)](const Touch& touch) {
        if (handler && node.hits(touch.location))
            handler(touch);
    };
    return addListentrTouchOneByOneOutEnd(node, std::move(callbacks), swallow, pressScale);
}

void onTap(const Handle<Node>& node, PressScale pressScale, std::function<void()> handler) {
    const auto ended = [handler = std::move(handler)](const Touch&) { handler(); };
    ListenerUtil::addListentrTouchOneByOne(*node, {.began = claimTouch, .ended = ended}, true, pressScale);
}

void shieldTouches(Node& layer) {
    // The default `swallow` of true is what keeps the claimed touches from the nodes beneath; no
    // `ended` is needed.
    ListenerUtil::addListentrTouchOneByOne(layer, {.began = claimTouch});
}

} // namespace tarnvale
