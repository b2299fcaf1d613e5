#pragma once

#include <array>

namespace tarnvale {

/// The seven figures that a fighter takes into battle, or that a piece of equipment adds to them.
struct Stats {
    int life = 0;
    int attack = 0;
    int defence = 0;
    int speed = 0; ///< Walking speed, in design units a second.
    int dodge = 0; ///< The chance to avoid a blow, in hundredths of a percent.
    int crit = 0;  ///< The chance of a critical blow, in hundredths of a percent.
    int agile = 0; ///< How often blows fall; 100 is the ordinary rate.

    Stats& operator+=(const Stats& other);
    bool operator==(const Stats&) const = default;
};

/// Names one of the seven: `stats.*stat`.
using Stat = int Stats::*;

/// In the order in which the screens list them.
inline constexpr std::array<Stat, 7> kAllStats = {&Stats::life,  &Stats::attack, &Stats::defence, &Stats::speed,
                                                  &Stats::dodge, &Stats::crit,   &Stats::agile};

inline Stats& Stats::operator+=(const Stats& other) {
    for (const Stat stat : kAllStats)
        this->*stat += other.*stat;
    return *this;
}

inline Stats operator+(Stats left, const Stats& right) {
    return left += right;
}

} // namespace tarnvale
