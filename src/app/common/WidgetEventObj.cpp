/*
 * Connects touches on a node or widget to optional callbacks and shows the press by scaling. Plain
 * nodes get a listener that tests for itself whether the touch is over the node, while widgets
 * pass on the phases they report. The parameters are copied into the handlers, so the caller's
 * need not outlive the call.
 */
#include "app/common/WidgetEventObj.h"

#include "app/common/ListenerUtil.h"
#include "engine/action/Actions.h"

namespace tarnvale::WidgetEventObj {
namespace {

constexpr float kSwell = 0.1f;

void showPress(Node& node, const SingleEventParams& params, bool pressed) {
    // The target is absolute, not relative to the present scale: a node resting at 0.8 swells to
    // 0.9 and returns to 0.8, even from a half-finished press.
    if (params.ScaleState)
        node.run(act::scaleTo(kPressTime, params.scaleEx + (pressed ? kSwell : 0)));
}

void call(const SingleEventParams::Callback& callback, const Touch& touch) {
    if (callback)
        callback(touch);
}

} // namespace

void registerSingleEvent(Node& node, const SingleEventParams& params) {
    const auto began = [&node, params](const Touch& touch) {
        if (!node.hits(touch.location))
            return false;
        showPress(node, params, true);
        call(params.begCall, touch);
        return true;
    };
    const auto moved = [&node, params](const Touch& touch) {
        if (node.hits(touch.location))
            call(params.moveCall, touch);
        else
            showPress(node, params, false);
    };
    const auto ended = [&node, params](const Touch& touch) {
        showPress(node, params, false);
        if (node.hits(touch.location))
            call(params.endCall, touch);
    };
    node.listen({began, moved, ended, params.cancelCall, {}, !params.swallowState});
}

void btnTouchEvent(Widget& widget, SingleEventParams params) {
    params.ScaleState = true;
    widget.onTouch([&widget, params = std::move(params)](TouchPhase phase, const Touch& touch) {
        // Moves leave the scale alone; an end or a cancel returns it to rest.
        if (phase != TouchPhase::Moved)
            showPress(widget, params, phase == TouchPhase::Began);
        switch (phase) {
        case TouchPhase::Began: return call(params.begCall, touch);
        case TouchPhase::Moved: return call(params.moveCall, touch);
        case TouchPhase::Ended: return call(params.endCall, touch);
        case TouchPhase::Cancelled: return call(params.cancelCall, touch);
        }
    });
}

void removeListener(const Handle<Node>& node) {
    if (node)
        node->removeListeners();
}

} // namespace tarnvale::WidgetEventObj
