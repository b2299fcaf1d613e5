#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// Today's tasks: each with its progress and its reward, claimed one by one or all at once.
class TaskLayer : public LayerObj {
public:
    /// A page above may have spent silver or harvested: the rows show the counts anew, where the list stood.
    void updateValue() override;

protected:
    void onCreate() override;

private:
    void initializeList();
    void claimAll();

    Handle<Node> panel_;
    Handle<ListView> list_;
};

} // namespace tarnvale
