/*
 * Fills a prize card from a raffle row. onCreate finds the layout's parts and notes where the
 * stars stand; setParams can then run again and again, as it places the stars from those noted
 * positions and not from where the last row left them.
 */
#include "app/objects/modes/TreasureResultItem.h"

#include <algorithm>
#include <fmt/format.h>

namespace tarnvale {
namespace {

constexpr float kSmallIconScale = 0.7f;
constexpr int kPurpleFromStar = 4;

} // namespace

void TreasureResultItem::onCreate() {
    const auto layout = add<Layout>("resources/csb/TreasureItemNode.csb");
    setContentSize(layout->contentSize());
    icon_ = layout->require<Sprite>("tr_icon");
    name_ = layout->require<Label>("tr_name");
    des_ = layout->require<Label>("tr_des");
    bg_ = layout->require<Sprite>("tr_bg");
    bgl_ = layout->require<Sprite>("tr_bgl");
    for (int star = 1; star <= int(stars_.size()); ++star) {
        stars_[star - 1] = layout->require(fmt::format("tr_star{}", star));
        starPlaces_[star - 1] = stars_[star - 1]->position();
    }
}

void TreasureResultItem::setParams(const RaffleRow& row) {
    name_->setText(row.name);
    des_->setText(row.des);
    // The marks shown are centred under the title, however many there are.
    const int shown = std::clamp(row.star, 1, int(stars_.size()));
    // The clamp keeps the index inside the array for a star count of 0 or above 5. With places at
    // -40, -20, 0, 20 and 40 and three stars, the shift is 20, which puts them at -20, 0 and 20.
    const float shift = -(starPlaces_[0].x + starPlaces_[shown - 1].x) / 2;
    for (int star = 1; star <= int(stars_.size()); ++star) {
        stars_[star - 1]->setVisible(star <= row.star);
        stars_[star - 1]->setPosition(starPlaces_[star - 1] + Vec2{shift, 0});
    }

    switch (row.type) {
    case PrizeType::Gem:
        icon_->setScale(kSmallIconScale);
        icon_->setPicture(row.id + ".png");
        break;
    case PrizeType::General:
        // Set back to full size, since a gem shown before would have left 0.7.
        icon_->setScale(1);
        icon_->setPicture("little_" + row.id + ".png");
        break;
    case PrizeType::Item:
        // The advanced ticket keeps whatever size the card's last picture had.
        if (row.id == kPrizeTicketAdv) {
            icon_->setPicture("TR_image16.png");
        } else {
            icon_->setScale(kSmallIconScale);
            icon_->setPicture(row.id + ".png");
        }
        break;
    }

    const bool purple = row.star >= kPurpleFromStar;
    bg_->setPicture(purple ? "TRS_bg_p.png" : "TRS_bg_b.png");
    bgl_->setPicture(purple ? "TRS_bgl_p.png" : "TRS_bgl_b.png");
}

} // namespace tarnvale
