#pragma once

#include "app/common/Currencies.h"
#include "app/common/Ui.h"
#include "native/rules/Price.h"

namespace tarnvale {

/// Shows a price on a control with the children "icon" and "text".
void showPrice(Node& control, Price price);

} // namespace tarnvale
