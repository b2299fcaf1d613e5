#pragma once

#include "app/common/LayerObj.h"
#include "app/configs/Raffle.h"
#include "app/objects/modes/TreasureResultItem.h"

namespace tarnvale {

/// What a draw gave: a chest opens, then a card shows each prize in turn, one a tap. It only shows; whoever opens it
/// grants the prizes at once.
class TreasureResultLayer : public LayerObj {
public:
    static constexpr Seconds kChestTime = 1.5s;

    /// `opener` is the draw page whose frame the guide goes on in, if any.
    explicit TreasureResultLayer(std::vector<RaffleRow> treasureList, Handle<LayerObj> opener = nullptr);

    int shownIndex() const { return index; }

protected:
    void onCreate() override;

private:
    void showBox();
    void showResult();
    void showResultItem(int number);

    std::vector<RaffleRow> treasureList;
    Handle<LayerObj> parent_;
    Handle<TreasureResultItem> resultNode;
    Handle<Layout> box_;
    int index = 0;
    bool flag = false;
};

} // namespace tarnvale
