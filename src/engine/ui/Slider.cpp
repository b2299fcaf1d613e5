/*
 * Maps a finger's place along the track to a whole percentage, which is stored only in the fill.
 * The thumb is placed from what the fill reports, so the two agree.
 */
#include "engine/ui/Slider.h"

namespace engine {

Slider::Slider(std::string_view track, std::string_view fill, std::string_view thumb)
    : fill_(add<ProgressBar>(fill)), thumb_(add<Sprite>(thumb)) {
    fill_->setPercent(0);
    setPicture(track);
}

void Slider::setPercent(float percent) {
    fill_->setPercent(percent);
    thumb_->setPosition(contentSize().at({fill_->percent() / 100, 0.5f}));
}

// The track is thin: a finger may land wherever the thumb can be.
bool Slider::reaches(Vec2 screen) const {
    const Size thumb = thumb_->contentSize();
    // A track of 200 by 10 with a thumb of 30 by 30 is reached within 230 by 30.
    const Size area{contentSize().width + thumb.width, std::max(contentSize().height, thumb.height)};
    return Rect::around(contentSize().centre(), area).contains(fromScreen(screen));
}

bool Slider::follow(TouchPhase phase, const Touch& touch) {
    // A cancelled touch keeps the value last set and does not move the thumb.
    if (phase == TouchPhase::Cancelled)
        return false;
    const float before = percent();
    setPercent(std::round(fromScreen(touch.location).x / contentSize().width * 100));
    if (const auto handler = changeHandler_; handler && percent() != before)
        handler(percent());
    return false;
}

void Slider::onResize() {
    // The fill keeps the margin that its picture has within the track's.
    if (picture() && fill_->picture()) {
        const Size natural = fill_->picture()->size;
        // A fill of 190 in a track picture of 200 becomes 290 when the slider is 300 wide.
        fill_->setContentSize({natural.width + contentSize().width - picture()->size.width,
                               natural.height + contentSize().height - picture()->size.height});
    }
    fill_->setPosition(contentSize().centre());
    setPercent(percent());
}

} // namespace engine
