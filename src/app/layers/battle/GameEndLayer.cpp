#include "app/layers/battle/GameEndLayer.h"

#include "app/common/Screens.h"
#include "app/common/WidgetEventObj.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

/// The window is this much shorter at its top and at its foot than its frame. The frame's ring, laid over the window,
/// hides the words where they pass under it.
constexpr float kFrameInset = 8;
constexpr int kPages = 2;

} // namespace

void GameEndLayer::onCreate() {
    // The diary's homesick tune, slow enough to read the last pages by.
    playMusic(KMUNSIC::RIJI2);
    loadLayout("resources/csb/GameEndScene.csb");
    clip();
    addText();
    WidgetEventObj::registerSingleEvent(*this,
                                        {.ScaleState = false, .endCall = [this](const Touch&) { screenClick(); }});
}

void GameEndLayer::clip() {
    const auto frame = require("mainNode/end_frame_2");
    Rect bounds = frame->boundsInParent();
    bounds = {bounds.origin() + Vec2{0, kFrameInset}, Size{bounds.width, bounds.height - 2 * kFrameInset}};
    // Between the scroll's paper and its ring.
    window_ = frame->parent()->add<Node>();
    window_->setPosition(bounds.origin());
    window_->setContentSize(bounds.size());
    window_->setClips(true);
    window_->setZ(frame->z() + 1);
}

void GameEndLayer::addText() {
    const Vec2 start = window_->contentSize().centre() - Vec2{0, gapY_};
    for (int page = 1; page <= kPages; ++page) {
        const auto text = window_->add<Layout>(fmt::format("resources/csb/gameEndText{}.csb", page));
        text->setPosition(start);
        textList_.emplace_back(text);
    }
    move();
}

void GameEndLayer::move() {
    if (count_ < int(textList_.size()))
        moveNode(*textList_[std::size_t(count_++)]);
}

void GameEndLayer::moveNode(Node& page) {
    const float markers = page.require("end1")->position().y - page.require("end2")->position().y;
    const float rise = climb(markers);
    page.run(act::sequence({act::moveBy(Seconds(rise / speed_), {0, rise}), act::delay(kRest),
                            act::moveBy(Seconds(gapY_ / speed_), {0, gapY_}), act::call([this] {
                                if (count_ < int(textList_.size())) {
                                    move();
                                } else {
                                    isClick_ = true;
                                    require("mainNode/hint")->setVisible(true);
                                }
                            })}));
}

void GameEndLayer::screenClick() {
    if (isClick_)
        goToHub();
}

} // namespace tarnvale
