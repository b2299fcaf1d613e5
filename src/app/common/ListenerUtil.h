// Touches on nodes that are not widgets: sprites, parts of layouts, whole layers.
//
// A touch must begin within the node's rectangle. Whether the node is visible is not asked, so a hidden button keeps
// taking touches: where buttons share a spot, raise the shown one, or make the others deaf.
#pragma once

#include "app/common/Services.h"

namespace tarnvale {

/// The factor by which a node swells while it is pressed; afterwards it returns to a scale of exactly 1.
using PressScale = std::optional<float>;
inline constexpr PressScale kButtonPress = 1.06f;
inline constexpr PressScale kPanelPress = 1.02f;
inline constexpr PressScale kNoPress;

inline constexpr Seconds kPressTime = 0.06s;

struct TouchCallbacks {
    /// Returns whether it claims the touch; without it, none is claimed.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
};

/// A `began` that claims every touch.
inline bool claimTouch(const Touch&) {
    return true;
}

namespace ListenerUtil {

/// `ended` is called only for a touch that ends on the node.
TouchListener& addListentrTouchOneByOne(Node& node, TouchCallbacks callbacks, bool swallow = true,
                                        PressScale pressScale = kNoPress);
/// `ended` is called wherever the touch ends: for rows, which tell a tap from a scroll themselves.
TouchListener& addListentrTouchOneByOneOutEnd(Node& node, TouchCallbacks callbacks, bool swallow = true,
                                              PressScale pressScale = kNoPress);

} // namespace ListenerUtil

/// Calls `handler` when a touch begins and ends on the node, and keeps it from what lies beneath.
void onTap(const Handle<Node>& node, PressScale pressScale, std::function<void()> handler);

/// Makes a layer modal: its own controls hear touches, and nothing beneath it does.
void shieldTouches(Node& layer);

} // namespace tarnvale
