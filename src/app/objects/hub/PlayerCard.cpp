/*
 * Fills the hub's player card from the player record, and works out the experience percentage and
 * the name of the crown picture.
 */
#include "app/objects/hub/PlayerCard.h"

namespace tarnvale {

std::string vipCrownPicture(int vip) {
    return fmt::format("vip_{}_i.png", vip);
}

float experiencePercent() {
    constexpr float kFull = 100;
    const Amount span = player().getMaxExp() - player().getPreviousExp();
    // A span of 0 would break the division, so it counts as full, as does the top level.
    if (player().getLevel() == kMaxHeroLevel || span <= 0)
        return kFull;
    // With 100 at the start of the level, 300 at its end and 150 now, this gives 50 * 100 / 200 =
    // 25.
    return float(double(player().getExp() - player().getPreviousExp()) * kFull / double(span));
}

PlayerCard::PlayerCard(const Node& layout)
    : levelText(layout.require<Label>("levelText")),
      nameText(layout.require<Label>("nameText")),
      expText(layout.require<Label>("expText")),
      expBar(layout.require<ProgressBar>("expBarbg/expBar")),
      vipHead(layout.require<Sprite>("vip_head")),
      vipNum(layout.require<Sprite>("vip_num")),
      vipImg(layout.require("vip_img")) {}

void PlayerCard::updateValue() {
    levelText->setText(std::to_string(player().getLevel()));
    nameText->setText(player().getPlayerName());
    const float percent = experiencePercent();
    // The cast cuts the fraction and the format pads to two digits: 5.9 shows as 05%.
    expText->setText(fmt::format("{:02}%", int(percent)));
    expBar->setPercent(percent);
    showVip();
}

void PlayerCard::showVip() {
    const int vip = player().getVip();
    vipHead->setVisible(vip > 0);
    vipNum->setVisible(vip > 0);
    vipImg->setVisible(vip > 0);
    if (vip > 0) {
        vipHead->setPicture(vipCrownPicture(vip));
        vipNum->setPicture(fmt::format("vip_{}_n.png", vip));
    }
}

} // namespace tarnvale
