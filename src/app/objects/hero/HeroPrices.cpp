#include "app/objects/hero/HeroPrices.h"

namespace tarnvale {

std::string_view currencyIcon(Currency currency) {
    return currency == Currency::Silver ? "UI_goldicon.png" : "UI_silvericon.png";
}

void showPrice(Node& control, Price price) {
    control.require<Sprite>("icon")->setPicture(currencyIcon(price.currencyType));
    control.require<Label>("text")->setText(std::to_string(price.amount));
}

} // namespace tarnvale
