// What the chests after a victory may hold. A type is drawn first, then an item of that type.
#pragma once

#include "native/rules/Price.h"

#include <string>

namespace tarnvale {

inline constexpr int kOrdinaryChests = 3;

enum class ChestKind { Ordinary = 1, Vip };
enum class ChestItemType { Gem = 1, Provender, Coins, General, Silver, Ticket, TicketAdv };

/// A type of item, and its chance.
struct ChestTypeRow {
    ChestItemType type = ChestItemType::Gem;
    double probability = 0; ///< A list's add up to 1.
    int repeatnum = 1;      ///< It is left out of a draw once this many ordinary chests hold the type.
};

/// An item, and its chance among those of its type.
struct ChestItemRow {
    std::string id; ///< A gem's or a general's; of any other item it only tells the rows apart.
    std::string name;
    Amount num = 1;
    double probability = 0;
    int repeatnum = 1; ///< It is left out of a draw once this many ordinary chests hold the id.
    ChestItemType type = ChestItemType::Gem;
};

} // namespace tarnvale
