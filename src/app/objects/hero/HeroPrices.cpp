/*
 * Writes a price onto a control as its currency's icon and the bare amount.
 */
#include "app/objects/hero/HeroPrices.h"

namespace tarnvale {

void showPrice(Node& control, Price price) {
    control.require<Sprite>("icon")->setPicture(currencyIcon(price.currencyType));
    control.require<Label>("text")->setText(std::to_string(price.amount));
}

} // namespace tarnvale
