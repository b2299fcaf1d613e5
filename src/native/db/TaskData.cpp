/*
 * Measures a task's progress from the shared counters, pays its reward once and can fix a reached
 * goal in the save.
 */
#include "native/db/TaskData.h"

#include "native/db/DCupTaskManager.h"
#include "native/db/DDbManager.h"

namespace tarnvale {

TaskData::TaskData(DDbManager& db, Save& save, const TaskRow& row, TaskPeriod period)
    : db_(db),
      row_(row),
      period_(period),
      finished_(save, fmt::format("{}finished.{}", sectionOf(period), row.id)),
      claimed_(save, fmt::format("{}claimed.{}", sectionOf(period), row.id)) {}

Amount TaskData::getTargetFinishNum() const {
    const DCupTaskManager& counters = DCupTaskManager::getInstance();
    // An event is counted over the task's period and with its argument; a record is read without
    // either.
    if (const auto* event = std::get_if<TaskEvent>(&row_.measure))
        return counters.count(period_, *event, row_.argument);
    return counters.measure(std::get<TaskRecord>(row_.measure));
}

void TaskData::reward() {
    if (!isClaimable())
        return;
    db_.player().receive(row_.payout);
    // Stored along with the claim, so isFinish stays true even if the measured progress drops
    // later.
    finished_.set(true);
    claimed_.set(true);
}

void TaskData::settle() {
    if (isFinish())
        finished_.set(true);
}

} // namespace tarnvale
