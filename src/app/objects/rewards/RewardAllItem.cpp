/*
 * Builds a tab from its layout and turns touches on it into a choice of page. A tap only reports
 * the page number through the callback; the tab changes its look when its owner calls setSelected.
 * That method and the badge methods look nodes up in the layout, so they need onCreate to have
 * run.
 */
#include "app/objects/rewards/RewardAllItem.h"

#include "app/objects/rewards/Cards.h"
#include "engine/ui/CheckBox.h"

namespace tarnvale {

// The row is kept by reference, so it must outlive the tab.
RewardAllItem::RewardAllItem(int page, const RewardPageRow& row, std::function<void(int page)> select)
    : page_(page), row_(row), select_(std::move(select)) {
    setContentSize(kSize);
    setAnchor({0.5f, 0.5f});
}

void RewardAllItem::onCreate() {
    layout_ = addCentredLayout(*this, kTabLayout);
    // The check box only shows the state; taps are judged by the listener on the highlight.
    layout_->require<CheckBox>("CheckBox")->setTouchable(false);
    layout_->require<Sprite>("CheckBox/image")->setPicture(row_.image);
    layout_->require("CheckBox/interjection")->setVisible(false);
    const auto highlight = layout_->require("cbbg");
    highlight->setVisible(false);
    ListenerUtil::addListentrTouchOneByOne(*highlight,
                                           {.began =
                                                [this](const Touch& touch) {
                                                    startY_ = lastY_ = touch.location.y;
                                                    moved_ = false;
                                                    return true;
                                                },
                                            .moved =
                                                [this](const Touch& touch) {
                                                    lastY_ = touch.location.y;
                                                    moved_ = true;
                                                },
                                            .ended =
                                                [this](const Touch&) {
                                                    // Only the net vertical distance counts: from 300 to
                                                    // 340 is 40 and still a tap, while 300 to 360 is 60
                                                    // and a scroll. A drag that comes back near its
                                                    // start is a tap again. A tab already selected does
                                                    // not report itself.
                                                    const bool tap =
                                                        !moved_ || std::abs(lastY_ - startY_) < kScrollSlop;
                                                    if (tap && !selected_)
                                                        select_(page_);
                                                }},
                                           false);
}

void RewardAllItem::setSelected(bool selected) {
    layout_->require<CheckBox>("CheckBox")->setSelected(selected);
    // The exchange stores the new state and yields the old one, so the highlight is touched only
    // on a change.
    if (std::exchange(selected_, selected) != selected)
        layout_->require("cbbg")->setVisible(selected);
}

void RewardAllItem::showInter(bool shown) {
    layout_->require("CheckBox/interjection")->setVisible(shown);
}

bool RewardAllItem::showsInter() const {
    return layout_->require("CheckBox/interjection")->isVisible();
}

} // namespace tarnvale
