#pragma once

#include "app/common/Ui.h"

#include <span>

namespace tarnvale {

/// The buttons in the layer's two bottom corners, which stand over the ground of the fight. The arena's props keep
/// clear of them, and a button over a marked piece of ground lets the mark show through while it lasts.
class BottomCorners {
public:
    /// The opacity of a button over a mark.
    static constexpr int kSeeThrough = 90;

    void build(Layout& layout);
    /// How far in from the screen's left edge, or its right edge, the shown buttons of that corner reach.
    float reach(bool left) const;
    /// Called every frame with the marks on the screen.
    void showThrough(std::span<const Rect> marks, Seconds elapsed);

private:
    std::vector<Handle<Node>> buttons_;
    Handle<Layout> layout_;
};

} // namespace tarnvale
