/*
 * Turns pages by gliding to multiples of the view's width; a fling goes at most one page from the
 * current one.
 */
#include "engine/ui/PageView.h"

#include <utility>

namespace engine {

void PageView::turnTo(int page) {
    page = std::max(std::min(page, int(items().size())), 1);
    glideTo(float(page - 1) * contentSize().width);
    if (const auto handler = turnHandler_; std::exchange(page_, page) != page && handler)
        handler(page);
}

void PageView::fling(float velocity) {
    constexpr float kMomentumSeconds = 0.2f;
    constexpr float kEnoughToTurn = 0.15f; // of a page
    // Measured in pages from the current one: width 400, page 2, offset 440 and velocity 200 give
    // 480 / 400 - 1 = 0.2, enough for page 3.
    const float pulled = (offset() + velocity * kMomentumSeconds) / contentSize().width - float(page_ - 1);
    turnTo(page_ + (pulled > kEnoughToTurn) - (pulled < -kEnoughToTurn));
}

} // namespace engine
