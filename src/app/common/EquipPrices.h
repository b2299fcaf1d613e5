// What buying and strengthening a piece of equipment cost. A row shows exactly what it would charge.
#pragma once

#include "app/common/Currencies.h"
#include "native/db/EquipData.h"
#include "native/rules/Price.h"

namespace tarnvale {

/// The first five pieces, which a new player is led to, cost 10 silver whatever the price table says, when it asks
/// for silver.
Price equipBuyPrice(const EquipData& equip);

/// The price of the next level. A piece that has caught up with the player's level costs silver instead: ten for each
/// level it would reach.
Price equipStrengthenPrice(const EquipData& equip, int playerLevel);

} // namespace tarnvale
