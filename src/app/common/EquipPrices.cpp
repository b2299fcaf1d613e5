/*
 * Works out what a piece of equipment costs, from the price table except in two cases that have
 * fixed rules here.
 */
#include "app/common/EquipPrices.h"

#include "native/db/DPriceData.h"

#include <array>

namespace tarnvale {
namespace {

constexpr std::array<std::string_view, 5> kFirstPieces{"ZB001", "ZB002", "ZB003", "ZB004", "ZB005"};
constexpr Amount kFirstPiecePrice = 10;
constexpr Amount kCatchUpPricePerLevel = 10;

} // namespace

Price equipBuyPrice(const EquipData& equip) {
    Price price = DPriceData::equipBuy();
    // Only the amount is replaced, so a table price in coins has to stay as it is.
    if (price.currencyType == Currency::Silver &&
        std::ranges::find(kFirstPieces, equip.getEquipId()) != kFirstPieces.end())
        price.amount = kFirstPiecePrice;
    return price;
}

Price equipStrengthenPrice(const EquipData& equip, int playerLevel) {
    const int level = equip.getLevel();
    // For a player at level 5, a piece at level 4 pays the table's price, and one at level 5 pays
    // (5 + 1) * 10 = 60 silver.
    if (level < playerLevel)
        return DPriceData::equipStrengthen(level);
    return {Currency::Silver, (level + 1) * kCatchUpPricePerLevel};
}

} // namespace tarnvale
