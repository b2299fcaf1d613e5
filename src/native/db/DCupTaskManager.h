#pragma once

#include "engine/system/Service.h"
#include "native/db/TaskData.h"

namespace tarnvale {

/// The counters behind the daily tasks and the trophies.
class DCupTaskManager : public engine::Service<DCupTaskManager> {
public:
    DCupTaskManager(DDbManager& db, Save& save) : db_(db), save_(save) {}

    static DCupTaskManager& getInstance() { return current(); }

    /// Counts an event, for today and for good.
    void statistics(TaskEvent kind, Amount amount = 1, std::string_view argument = "0");
    /// Brings both lists up to date (see `TaskData::settle`). It takes no progress away.
    void reset();

    /// The events reported with `argument`, or with any when it is empty.
    Amount count(TaskPeriod period, TaskEvent kind, std::string_view argument = "") const;
    Amount measure(TaskRecord record) const;

private:
    DDbManager& db_;
    Save& save_;
};

} // namespace tarnvale
