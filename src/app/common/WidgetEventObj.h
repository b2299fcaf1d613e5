// Touches with a callback for every phase, on nodes that rest at a scale other than 1.
#pragma once

#include "app/common/Services.h"
#include "engine/ui/Widget.h"

namespace tarnvale {

struct SingleEventParams {
    using Callback = std::function<void(const Touch&)>;

    float scaleEx = 1;         ///< The resting scale; a press adds 0.1 to it.
    bool ScaleState = true;    ///< Whether a press shows at all.
    bool swallowState = false; ///< True lets the touch through to what lies beneath.
    Callback begCall;
    Callback moveCall; ///< While the touch is over the node.
    Callback endCall;  ///< When it ends on the node.
    Callback cancelCall;
};

namespace WidgetEventObj {

void registerSingleEvent(Node& node, const SingleEventParams& params = {});
/// The same on a widget's own touches; it always scales, and swallows as the widget does.
void btnTouchEvent(Widget& widget, SingleEventParams params = {});
void removeListener(const Handle<Node>& node);

} // namespace WidgetEventObj
} // namespace tarnvale
