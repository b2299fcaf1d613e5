/*
 * Uncovers a line of text by widening a clipping node a little each frame, while the label inside
 * it keeps its full size.
 */
#include "app/common/ClipTextObj.h"

namespace tarnvale {

ClipTextObj::ClipTextObj(std::string_view text, float fontSize)
    : window_(add<Node>()), label_(window_->add<Label>(text, TextStyle{.fontSize = fontSize, .color = kBlack})) {
    window_->setClips(true);
    label_->setAnchor({0, 0});
    setContentSize(label_->contentSize());
    everyFrame([this](Seconds elapsed) { update(elapsed); });
}

void ClipTextObj::update(Seconds elapsed) {
    if (!start_)
        return;
    factLen_ += speed_ * float(elapsed.count());
    // This must come before the clamp: a clamped length equals the full width, would pass as
    // unfinished for ever, and `End` would not be called.
    start_ = factLen_ <= contentSize().width;
    factLen_ = std::min(factLen_, contentSize().width);
    window_->setContentSize({factLen_, contentSize().height});
    if (!start_)
        End();
}

} // namespace tarnvale
