#pragma once

#include "native/battle/model/Event.h"

namespace tarnvale {

/// The tally of one battle, which a victory adds to the player's records of all time.
class CombatStatistics {
public:
    // The keys of the records in `PrefStore`.
    static constexpr std::string_view kBattlesWon = "battlesWon";
    static constexpr std::string_view kEnemiesBeaten = "enemiesBeaten";
    static constexpr std::string_view kBestCombo = "bestCombo";

    void count(const battle::Event& event);
    /// Only the first call counts.
    void settlement();

private:
    int enemiesBeaten_ = 0;
    int bestCombo_ = 0;
    bool settled_ = false;
};

} // namespace tarnvale
