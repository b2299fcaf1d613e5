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

// The bands of `raffleList`, one to a star.
inline constexpr RaffleBand kOneStarBand{1, 11};
inline constexpr RaffleBand kTwoStarBand{12, 21};
inline constexpr RaffleBand kThreeStarBand{22, 31};
inline constexpr RaffleBand kFourStarBand{32, 49};
inline constexpr RaffleBand kFiveStarBand{50, 68};
inline constexpr int kPityRow = 69;

// Each of the last three holds its generals, then what stands in for a second general of that star in one batch.
inline constexpr RaffleBand kThreeStarGeneralsBand{22, 30}; ///< Also what the first single and free draws give.
inline constexpr RaffleBand kThreeStarStandInBand{31, 31};
inline constexpr RaffleBand kFourStarGeneralsBand{32, 41}; ///< The first ten-draw holds one.
inline constexpr RaffleBand kFourStarStandInBand{42, 49};
inline constexpr RaffleBand kFiveStarGeneralsBand{50, 60};
inline constexpr RaffleBand kBestGemsBand{61, 68}; ///< The first ten-draw holds one, the big lucky bag five.

// The bands of `raffleAdvList`.
inline constexpr RaffleBand kAdvLowBand{1, 3};
inline constexpr RaffleBand kAdvMiddleBand{4, 13};
inline constexpr RaffleBand kAdvGeneralsBand{14, 24};
inline constexpr int kLuckyBagGeneralRow = 15;
inline constexpr int kAdvPityRow = 25;

} // namespace tarnvale
