/*
 * Keeps a button's readiness in one place, the percentage of a radial bar laid over the icon as
 * its child. A default-made object has no bar, and its calls then do nothing.
 */
#include "app/layers/battle/RefillBar.h"

#include "engine/action/Actions.h"

namespace tarnvale {

using namespace engine;

namespace {
constexpr Color kDarkened{70, 62, 60};
}

RefillBar::RefillBar(Sprite& icon) : icon_(&icon) {
    icon.setColor(kDarkened);
    auto bar =
        create<ProgressBar>(icon.picture() ? std::string_view(icon.picture()->name) : "", ProgressBar::Fill::Radial);
    bar->setPosition(icon.contentSize().centre());
    bar->setPercent(100);
    bar_ = icon.addChild(std::move(bar));
}

void RefillBar::setPercent(float percent) {
    if (!bar_)
        return;
    // A refill still running would go on overwriting the value set here.
    bar_->stopAllActions();
    bar_->setPercent(percent);
}

void RefillBar::refill(Seconds seconds) {
    if (!bar_)
        return;
    bar_->stopAllActions();
    // Starts from the present percentage: a bar at 40 takes the whole of `seconds` for the
    // remaining 60.
    bar_->run(act::progressTo(seconds, 100));
}

void RefillBar::pause() {
    if (bar_)
        bar_->pause();
}

void RefillBar::resume() {
    if (bar_)
        bar_->resume();
}

void RefillBar::setGrey(bool grey) {
    if (icon_)
        icon_->setGrey(grey);
    if (bar_)
        bar_->setGrey(grey);
}

} // namespace tarnvale
