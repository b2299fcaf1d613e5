#include "app/layers/rewards/RewardsAllLayer.h"

#include "app/common/Hub.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Ui.h"
#include "app/configs/GameTables.h"

namespace tarnvale {
namespace {

constexpr int kLayoutTag = 110;
/// Pages wait this far below their slot, and leave upwards.
constexpr float kHiddenDrop = 1000;
constexpr Seconds kSlide = 0.1s;
/// How far below a tab's top its dot stands; the dot is in sight when that line is in the list.
constexpr float kDotBelowTop = 16;

} // namespace

void RewardsAllLayer::onCreate() {
    // Every page is built now, hidden below its slot: their pictures decode side by side with the centre's own.
    Layout::prefetch(kTabLayout);
    for (const RewardPageRow& row : tables().RewardAllInfo)
        prefetchRewardPage(row.className);
    const auto layout = loadLayout("resources/csb/RewardsAllLayer.csb");
    layout->setTag(kLayoutTag);
    const auto background = layout->require("background");
    close_ = background->require("close");
    offerToGuide("close", close_);
    slot_ = background->require("nodepostion")->position();
    hidden_ = slot_ - Vec2{0, kHiddenDrop};
    const auto list = background->require<ListView>("ListView");
    list_ = list;
    dotsAbove_ = background->require("dotsAbove");
    dotsBelow_ = background->require("dotsBelow");

    int page = 0;
    for (const RewardPageRow& row : tables().RewardAllInfo) {
        ++page;
        tabs_[page] = list->append(create<RewardAllItem>(page, row, [this](int chosen) { select(chosen); }));
    }
    // More tabs than the list shows: the rod beside it says so, and a dot at its edge tells of a badge out of sight.
    listScrollEvent(*list, *background->require("tabs_barbg"), *background->require("tabs_barbg/bar"), std::nullopt,
                    [this] { showHiddenDots(); });

    listen({.began = claimTouch, .ended = [](const Touch&) { playSound(KSOUND::BUTTONNORMAL); }});
    onTap(close_, kButtonPress, [this] {
        playSound(KSOUND::BUTTONNORMAL);
        closeAll();
    });

    page = 0;
    for (const RewardPageRow& row : tables().RewardAllInfo) {
        ++page;
        if (auto made = createRewardPage(row.className, *this, page)) {
            made->setPosition(hidden_);
            pages_[page] = background->addChild(std::move(made));
        }
    }
    select(1);
    showHiddenDots();
}

void RewardsAllLayer::select(int page) {
    clearCheck(page);
    enterAnim(page);
    tabs_.at(page)->setSelected(true);
}

void RewardsAllLayer::sowInter(int page, bool shown) {
    if (const auto tab = tabs_.find(page); tab != tabs_.end())
        tab->second->showInter(shown);
    showHiddenDots();
}

void RewardsAllLayer::showHiddenDots() {
    if (!list_ || !dotsAbove_)
        return;
    const Rect window = list_->boundsOnScreen();
    bool above = false;
    bool below = false;
    for (const auto& [number, tab] : tabs_) {
        if (!tab->showsInter())
            continue;
        const float dot = tab->boundsOnScreen().top() - kDotBelowTop;
        above = above || dot > window.top();
        below = below || dot < window.y;
    }
    dotsAbove_->setVisible(above);
    dotsBelow_->setVisible(below);
}

void RewardsAllLayer::closeAll() {
    if (hub_)
        hub_->refresh();
    removeFromParent();
}

void RewardsAllLayer::onEnter() {
    hub_ = ancestor<Hub>();
    offerClosingStep(*this, GuideType::RewardCentre);
}

void RewardsAllLayer::onExit() {
    if (hub_)
        hub_->updateValue();
}

void RewardsAllLayer::guidText() {
    NewbieGuideDetection(*this, GuideType::RewardCentre);
}

void RewardsAllLayer::clearCheck(int page) {
    for (const auto& [number, tab] : tabs_) {
        if (number == page)
            continue;
        tab->setSelected(false);
        exitAnim(number);
    }
}

void RewardsAllLayer::enterAnim(int page) {
    if (const auto found = pages_.find(page); found != pages_.end()) {
        found->second->stopAllActions();
        found->second->setPosition(hidden_);
        found->second->run(act::moveTo(kSlide, slot_));
    }
}

void RewardsAllLayer::exitAnim(int page) {
    if (const auto found = pages_.find(page); found != pages_.end()) {
        found->second->stopAllActions();
        found->second->run(act::moveTo(kSlide, slot_ + Vec2{0, kHiddenDrop}));
    }
}

} // namespace tarnvale
