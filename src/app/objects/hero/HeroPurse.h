// Paying for a troop, a skill or a slot from a row, where the price is charged at once.
#pragma once

#include "app/common/Shortage.h"

namespace tarnvale {

/// Charges `price`, reported as `reason`, and returns whether it was paid. When the balance is short, the shortage
/// path of the remote switch follows, with `shopQuestion` in its first way; after a currency purchase the frame's
/// guide has its turn.
bool chargeOrShort(TitleBgLayer& frame, Price price, std::string_view reason, std::string shopQuestion);

} // namespace tarnvale
