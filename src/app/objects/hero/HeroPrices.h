#pragma once

#include "app/common/Ui.h"
#include "native/rules/Price.h"

namespace tarnvale {

/// The frame of a currency's icon: the ingot for silver, the coin for coins.
std::string_view currencyIcon(Currency currency);

/// Shows a price on a control with the children "icon" and "text".
void showPrice(Node& control, Price price);

} // namespace tarnvale
