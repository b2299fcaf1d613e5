#pragma once

#include "native/db/Record.h"
#include "native/rules/EconomyRows.h"
#include "native/save/Stored.h"

namespace tarnvale {

class DDbManager;

/// The stretch of time over which a task counts.
enum class TaskPeriod { Today, Ever };

/// The prefix of the entries that hold a period's counts and claims.
constexpr std::string_view sectionOf(TaskPeriod period) {
    return period == TaskPeriod::Today ? "today." : "ever.";
}

/// A daily task or a trophy: a goal, how near the player is to it, and what it pays.
class TaskData : public Record {
public:
    TaskData(DDbManager& db, Save& save, const TaskRow& row, TaskPeriod period);

    const std::string& getId() const { return row_.id; }
    const std::string& getName() const { return row_.name; }
    Amount getExp() const { return row_.payout.exp; }
    Amount getCoins() const { return row_.payout.coins; }
    Amount getSilver() const { return row_.payout.silver; }

    /// The goal.
    Amount getTargetNum() const { return row_.goal; }
    /// The progress, which may pass the goal.
    Amount getTargetFinishNum() const;
    bool isFinish() const { return finished_.get() || getTargetFinishNum() >= getTargetNum(); }
    /// Whether it has been claimed.
    bool isReward() const { return claimed_.get(); }
    bool isClaimable() const { return !isReward() && isFinish(); }
    /// Pays and marks the task claimed, if it is claimable.
    void reward();

    /// Writes down a goal that is reached, so that it stays reached whatever becomes of the records or the tables.
    void settle();

private:
    DDbManager& db_;
    const TaskRow& row_;
    TaskPeriod period_;
    Stored<bool> finished_;
    Stored<bool> claimed_;
};

using DayTaskData = TaskData;
using CupTaskData = TaskData;

} // namespace tarnvale
