#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// The frame of the crown of a VIP level, from 1.
std::string vipCrownPicture(int vip);
/// How far the player has come through his level, from 0 to 100.
float experiencePercent();

/// The corner of the hub that tells who the player is: name, level, experience and VIP marks.
class PlayerCard {
public:
    explicit PlayerCard(const Node& layout);

    void updateValue();

private:
    void showVip();

    Handle<Label> levelText;
    Handle<Label> nameText;
    Handle<Label> expText;
    Handle<ProgressBar> expBar;
    Handle<Sprite> vipHead;
    Handle<Sprite> vipNum;
    Handle<Node> vipImg;
};

} // namespace tarnvale
