#include "app/layers/battle/BottomCorners.h"

#include <algorithm>

namespace tarnvale {
namespace {

/// How long a button takes to fade out of a mark's way, or back.
constexpr Seconds kFade{0.15};

} // namespace

void BottomCorners::build(Layout& layout) {
    layout_ = Handle(&layout);
    buttons_.clear();
    for (const char* name : {"ui_left_button", "ui_right_button", "ui_drug_button", "ui_special_button",
                             "ui_top_button", "ui_skill1_button", "ui_skill2_button"})
        buttons_.push_back(layout.require(name));
}

// A button belongs to the corner on its side of the middle, wherever the variant of the layer has put it.
float BottomCorners::reach(bool left) const {
    const float width = layout_ ? layout_->contentSize().width : 0;
    float reach = 0;
    for (const Handle<Node>& button : buttons_) {
        if (!button || !button->isVisible())
            continue;
        const Rect box = button->boundsInParent();
        if ((box.centre().x < width / 2) == left)
            reach = std::max(reach, left ? box.right() : width - box.x);
    }
    return reach;
}

void BottomCorners::showThrough(std::span<const Rect> marks, Seconds elapsed) {
    const float step = 255 * float(elapsed / kFade);
    for (const Handle<Node>& button : buttons_) {
        if (!button)
            continue;
        const Rect box = button->boundsOnScreen();
        const bool over = std::ranges::any_of(marks, [&](const Rect& mark) { return mark.intersects(box); });
        const float target = over ? kSeeThrough : 255;
        const float now = button->opacity();
        button->setOpacity(int(now < target ? std::min(target, now + step) : std::max(target, now - step)));
    }
}

} // namespace tarnvale
