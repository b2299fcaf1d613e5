/*
 * Shows the day's tasks as rows and pays out the finished ones. Creation, a refresh and claiming
 * everything all end in initializeList, which reads the tasks again and refills the list, so that
 * the rows show the state after a claim.
 */
#include "app/layers/rewards/TaskLayer.h"

#include "app/common/YanhuaLayer.h"
#include "app/objects/rewards/TaskObject.h"
#include "native/db/DCupTaskManager.h"

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr int kFireworksZ = 1000;

} // namespace

void TaskLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/TaskLayer.csb");
    layout->setZ(kLayoutZ);
    panel_ = layout->require("task_bg");
    list_ = panel_->require<ListView>("task_list");
    initializeList();
    panel_->require<Button>("Button_1")->onClick([this] { claimAll(); });
}

void TaskLayer::initializeList() {
    DCupTaskManager::getInstance().reset();
    fillList(*list_, db().getDayTaskList(), [this](DayTaskData* task) { return create<TaskObject>(*task, *this); });
    listScrollEvent(*list_, *panel_->require("task_barbg"), *panel_->require("task_barbg/skill_bar"));
}

void TaskLayer::updateValue() {
    initializeList();
}

void TaskLayer::claimAll() {
    bool claimed = false;
    for (DayTaskData* task : db().getDayTaskList()) {
        if (!task->isClaimable())
            continue;
        task->reward();
        afterClaim(*this);
        claimed = true;
    }
    // Two claimable tasks out of five bring two rewards and two afterClaim calls but one show of
    // fireworks; with nothing to claim there is none.
    if (claimed)
        addChild(create<YanhuaLayer>(), kFireworksZ);
    initializeList();
}

} // namespace tarnvale
