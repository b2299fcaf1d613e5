// What entering a battle costs, for the level page, the retries, the restarts and the sweep alike.
#pragma once

#include "native/rules/Price.h"

#include <optional>

namespace tarnvale {

inline constexpr Amount kDuelVitality = 10;

/// The vitality that a story battle costs at the player's level.
Amount storyVitality();

/// Takes all of `amount` or, with too little, nothing; with unlimited vitality it is free. Returns whether the player
/// may go ahead.
[[nodiscard]] bool chargeVitality(Amount amount);

struct BattleCharge {
    /// There was provender enough to feed the general, who may then strike.
    bool isOpenSpecial_ = false;
};

/// Takes a story battle's vitality, and its provender if that much is held. With too little vitality it takes
/// nothing and gives nothing.
[[nodiscard]] std::optional<BattleCharge> chargeStoryBattle();

} // namespace tarnvale
