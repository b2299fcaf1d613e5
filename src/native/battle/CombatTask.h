#pragma once

#include "native/battle/model/Task.h"

namespace tarnvale {

enum class CombatTaskType { Counting = 1, Escort = 2, Timed = 3 };

/// One task of a story battle, as the task line and the victory screen see it.
class CombatTask {
public:
    /// What `getPropId` gives for a task that awards no item.
    static constexpr std::string_view kNoProp = "0";

    explicit CombatTask(const battle::Task& task) : task_(&task) {}

    /// "RW", the level's number and the task's own, each in three digits.
    const std::string& getId() const { return task_->plan().id; }
    const std::string& getName() const { return task_->plan().name; }
    CombatTaskType getTaskType() const {
        if (task_->timed())
            return CombatTaskType::Timed;
        return task_->plan().goal == battle::Goal::Escort ? CombatTaskType::Escort : CombatTaskType::Counting;
    }

    int getGoalNum() const { return task_->goal(); }
    int getFinishNum() const { return task_->progress(); }
    /// The seconds left, or -1 for a task without a clock.
    float getTime() const { return task_->timed() ? task_->secondsLeft() : -1; }
    /// What is still to be done towards the task with that id: nothing for any other than this one.
    int getTarget(std::string_view id) const { return id == getId() ? getGoalNum() - getFinishNum() : 0; }
    bool isFinish() const { return task_->done(); }

    int getExp() const { return reward().exp; }
    int getCoins() const { return reward().coins; }
    int getSilver() const { return reward().silver; }
    int getPropNum() const { return reward().equipment.empty() ? 0 : 1; }
    std::string getPropId() const { return getPropNum() > 0 ? reward().equipment : std::string(kNoProp); }

private:
    const battle::Reward& reward() const { return task_->plan().reward; }

    const battle::Task* task_;
};

} // namespace tarnvale
