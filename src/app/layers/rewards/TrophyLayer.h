#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/rewards/TrophyObject.h"

namespace tarnvale {

/// The trophies: twenty at a time, with a button that shows twenty more.
class TrophyLayer : public LayerObj, public TrophyHost {
public:
    static constexpr int kPageRows = 20;

    void initializeCorpsList() override;
    /// A page above may have spent silver or harvested: the list is read anew, as many rows shown and where it stood.
    void updateValue() override;

protected:
    void onCreate() override;

private:
    void addRow(CupTaskData& trophy);
    void showMore();
    void attachBar();

    Handle<Node> panel_;
    Handle<ListView> list_;
    Handle<Button> more_;
    std::vector<CupTaskData*> trophies_;
    int shown_ = 0;
    int moreMoves_ = 0;
    Handle<Node> fistObject_;
};

} // namespace tarnvale
