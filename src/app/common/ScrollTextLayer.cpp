/*
 * Moves a label across the screen in an endless loop, over a signed distance that `dir` sets and
 * the tween reads. The distance includes the label's width, so a text changed later needs `dir`
 * again.
 */
#include "app/common/ScrollTextLayer.h"

namespace tarnvale {

ScrollTextLayer::ScrollTextLayer(std::string_view text, float fontSize)
    : label_(add<Label>(text, TextStyle{.fontSize = fontSize})) {
    setTextY(screenCentre().y);
    dir(Direction::Right);
}

void ScrollTextLayer::dir(Direction direction) {
    // On a screen 1000 wide, a text 200 wide travels 1200: rightwards its x runs from -100 to
    // 1100.
    max_Len = (visibleSize().width + label_->contentSize().width) * (direction == Direction::Left ? -1.f : 1.f);
    label_->setX(screenCentre().x - max_Len / 2);
}

void ScrollTextLayer::start() {
    // The time of a pass is handed over here, so `setTime` has to come before.
    label_->run(act::forever(
        act::tween(runTime_, [this](Node& text, float t) { text.setX(screenCentre().x + max_Len * (t - 0.5f)); })));
}

} // namespace tarnvale
