#pragma once

#include "native/battle/CombatTask.h"

namespace tarnvale {

/// The tasks of a story battle, in the order in which they are played.
class CombatTaskManager {
public:
    explicit CombatTaskManager(const std::deque<battle::Task>& tasks) : tasks_(tasks.begin(), tasks.end()) {}

    bool isFinish() const { return std::ranges::all_of(tasks_, &CombatTask::isFinish); }
    const std::vector<CombatTask>& getTaskList() const { return tasks_; }
    /// Tasks count from 1.
    const CombatTask& task(int number) const { return tasks_.at(std::size_t(number - 1)); }

private:
    std::vector<CombatTask> tasks_;
};

} // namespace tarnvale
