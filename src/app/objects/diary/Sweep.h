// Sweeping: an instant repeat of a level won with three stars, without a battle.
#pragma once

#include "app/configs/Levels.h"

#include <map>
#include <string>
#include <vector>

namespace tarnvale {

/// What one sweep paid.
struct SweepAward {
    Amount exp = 0;  ///< Before any doubling.
    Amount gold = 0; ///< Coins.
    Amount silver = 0;
    std::map<std::string, Amount> prop; ///< Gems by id.
    std::string equip;
    bool doubled = false;
};

/// Charges a sweep: its vitality, unless vitality is unlimited, and its provender when that much is held. With too
/// little vitality it takes nothing and returns false.
[[nodiscard]] bool chargeSweep();

/// Pays a sweep of the level into the save: three stars' coins, the drops that the dice allow, and the experience,
/// doubled on the first three of a VIP's doublings.
SweepAward grantSweep(std::string_view levelId, const LevelRecord& level);

/// What the floating texts say, in order, each with the gem beside it or none: nothing that is 0.
std::vector<std::pair<std::string, std::string>> sweepTexts(const SweepAward& award);

} // namespace tarnvale
