#pragma once

#include "app/common/LayerObj.h"
#include "native/db/TaskData.h"

namespace tarnvale {

/// A daily task as a row: its text, its progress, what it pays and the button that claims it.
class TaskObject : public Widget {
public:
    static constexpr Size kSize{950, 130};

    TaskObject(DayTaskData& task, LayerObj& page);

    /// Pays the task, if it is finished and not claimed; returns whether it did.
    bool claim();

protected:
    void onCreate() override;

private:
    void showClaimed();

    DayTaskData& task_;
    Handle<LayerObj> page_;
    Handle<Layout> layout_;
};

/// Redraws the resource bar of the page's frame and the hub's red dots, after a task or a trophy has paid.
void afterClaim(LayerObj& page);

} // namespace tarnvale
