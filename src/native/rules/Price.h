#pragma once

#include <cstdint>

namespace tarnvale {

/// A quantity of money, experience or items.
using Amount = std::int64_t;

enum class Currency {
    Silver = 1, ///< The premium currency, 元宝.
    Coins = 2,  ///< The everyday currency, 铜钱.
};

/// What something costs.
struct Price {
    Currency currencyType = Currency::Coins;
    Amount amount = 0;

    bool operator==(const Price&) const = default;
};

} // namespace tarnvale
