/*
 * Lays out a daily task's row once, then leaves two ways to claim it, the button and the row's
 * background, which both end in claim(). That method pays the task, swaps the button for the stamp
 * and has the page's frame and the hub show the new balance. The row keeps a reference to the
 * task, so the task data must outlive it.
 */
#include "app/objects/rewards/TaskObject.h"

#include "app/common/Hub.h"
#include "app/common/TitleBgLayer.h"
#include "app/common/YanhuaLayer.h"
#include "app/objects/rewards/Cards.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr int kFireworksZ = 1000;
constexpr float kBarGap = 50;
constexpr float kTextGap = 80;
constexpr float kRewardGap = 50;

// The anchor is the share of the width that lies left of x: a node at 100, 200 wide and anchored
// at 0.5, ends at 200.
float rightOf(const Node& node) {
    return node.position().x + node.contentSize().width * (1 - node.anchor().x);
}

} // namespace

void afterClaim(LayerObj& page) {
    TitleBgLayer& frame = page.frame();
    frame.resTitle->updateValue();
    if (const auto hub = frame.ancestor<Hub>())
        hub->updateValue();
}

TaskObject::TaskObject(DayTaskData& task, LayerObj& page) : task_(task), page_(&page) {
    setContentSize(kSize);
    setAnchor({0.5f, 0.5f});
}

void TaskObject::onCreate() {
    layout_ = addCentredLayout(*this, "resources/csb/TaskObject.csb");
    layout_->setZ(kLayoutZ);
    const auto name = layout_->require<Label>("task_name");
    name->setText(task_.getName());

    // The bar follows the name, and the count follows the bar.
    const auto track = layout_->require("bar_bg");
    // Adding the anchor's share of its own width puts the bar's left edge, not its anchor, 50 past
    // the name.
    track->setX(rightOf(*name) + kBarGap + track->contentSize().width * track->anchor().x);
    const auto count = layout_->require<Label>("task_info_finsh");
    count->setX(rightOf(*track) + kTextGap + count->contentSize().width * count->anchor().x);
    const Amount goal = task_.getTargetNum();
    const Amount done = std::min(task_.getTargetFinishNum(), goal);
    // A count of 7 for a goal of 5 shows as 5/5 and 100 percent; a goal of 0 fills the bar without
    // dividing by it.
    track->require<ProgressBar>("bar")->setPercent(goal > 0 ? float(done) * 100 / float(goal) : 100);
    count->setText(fmt::format("{}/{}", done, goal));

    // What it pays, from left to right; what it does not pay takes no room.
    float x = rightOf(*layout_->require("task_info")) + kRewardGap;
    for (const auto& [node, amount] : {std::pair{"exp", task_.getExp()}, std::pair{"gold", task_.getCoins()},
                                       std::pair{"silver", task_.getSilver()}}) {
        const auto reward = layout_->require(node);
        reward->setVisible(amount > 0);
        if (amount <= 0)
            continue;
        reward->require<Label>("text")->setText(std::to_string(amount));
        reward->setX(x);
        x += reward->contentSize().width + kRewardGap;
    }

    const auto button = layout_->require<Button>("task_button");
    if (task_.isReward()) {
        showClaimed();
    } else {
        button->setAvailable(task_.isFinish());
        button->setZoomsWhenPressed(task_.isFinish());
        if (task_.isFinish())
            layout_->require<Sprite>("task_bg")->setPicture("UI_listitemselectbg2.png");
    }
    button->onClick([this] { claim(); });

    onRowTap(*layout_->require("task_bg"), [this] { claim(); });
}

bool TaskObject::claim() {
    // Both taps arrive here whatever state the task is in, so this test alone decides whether
    // anything is paid.
    if (!task_.isClaimable())
        return false;
    task_.reward();
    showClaimed();
    layout_->require<Sprite>("task_bg")->setPicture("UI_listitembg.png");
    afterClaim(*page_);
    page_->addChild(create<YanhuaLayer>(), kFireworksZ);
    return true;
}

void TaskObject::showClaimed() {
    layout_->require("task_button")->setVisible(false);
    layout_->require("task_stamp")->setVisible(true);
}

} // namespace tarnvale
