#pragma once

#include "app/common/Ui.h"
#include "app/configs/Raffle.h"

namespace tarnvale {

/// The card that shows one prize of a draw. It is made once and shows one row after another.
class TreasureResultItem : public Node {
public:
    void setParams(const RaffleRow& row);

protected:
    void onCreate() override;

private:
    Handle<Sprite> icon_;
    Handle<Label> name_;
    Handle<Label> des_;
    Handle<Sprite> bg_;
    Handle<Sprite> bgl_;
    std::array<Handle<Node>, 5> stars_;
    std::array<Vec2, 5> starPlaces_; ///< Where the layout puts each mark when all five show.
};

} // namespace tarnvale
