/*
 * Shows a share of life with two strips: one jumps to the new share at once, the other drains
 * after it so that a loss stays visible for a moment.
 */
#include "native/battle/view/LifeBar.h"

namespace tarnvale::battle {
namespace {

using namespace engine;

constexpr float kStripHeight = 7;
constexpr float kRim = 2.5f;
constexpr float kDrain = 0.7f; ///< shares a second

} // namespace

LifeBar::LifeBar(float width, Color color) : width_(width) {
    add<Sprite>("battle_bar_frame.png")->setContentSize({width + 2 * kRim, kStripHeight + 2 * kRim});
    lost_ = addStrip(kWhite);
    left_ = addStrip(color);
    everyFrame([this](Seconds elapsed) {
        // A drop from 1 to 0.3 takes one second to drain. Healing lifts this strip at once, as it
        // never falls below the share.
        lingering_ = std::max(share_, lingering_ - kDrain * float(elapsed.count()));
        fit(*lost_, lingering_);
    });
}

void LifeBar::setShare(float share) {
    share_ = share;
    fit(*left_, share);
}

Handle<Sprite> LifeBar::addStrip(Color color) {
    auto strip = add<Sprite>("battle_bar_fill.png");
    strip->setColor(color);
    // Anchored at the left edge, so scaling shortens it from the right.
    strip->setAnchor({0, 0.5f});
    strip->setX(-width_ / 2);
    strip->setContentSize({width_, kStripHeight});
    return strip;
}

void LifeBar::fit(Sprite& strip, float share) const {
    strip.setScale({share, 1});
}

} // namespace tarnvale::battle
