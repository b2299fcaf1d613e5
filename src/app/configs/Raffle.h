// The rows of the two treasure draws' pools.
#pragma once

#include "native/rules/Price.h"

#include <string>

namespace tarnvale {

enum class PrizeType { Gem = 1, General = 2, Item = 3 };

// The ids of the prizes of the type `Item`.
inline constexpr std::string_view kPrizeProvender = "WP001";
inline constexpr std::string_view kPrizeCoins = "WP002";
inline constexpr std::string_view kPrizeVitality = "WP003";
inline constexpr std::string_view kPrizeSilver = "WP004";
inline constexpr std::string_view kPrizeTicket = "WP005";
inline constexpr std::string_view kPrizeTicketAdv = "WP006";

/// One prize.
struct RaffleRow {
    std::string id;
    std::string name;
    std::string des;
    Amount num = 1;
    int star = 1;
    PrizeType type = PrizeType::Item;
};

/// A run of a pool's rows, both ends included.
struct RaffleBand {
    int first;
    int last;
};

// The bands of `raffleAdvList`.
inline constexpr RaffleBand kAdvLowBand{1, 3};
inline constexpr RaffleBand kAdvMiddleBand{4, 13};
inline constexpr RaffleBand kAdvGeneralsBand{14, 24};
inline constexpr int kLuckyBagGeneralRow = 15;

// The bands of `raffleList`.
inline constexpr RaffleBand kBestGemsBand{61, 68};

} // namespace tarnvale
