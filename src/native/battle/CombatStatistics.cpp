/*
 * Tallies beaten enemies and the best combo from the fight's events, and writes them to the stored
 * records once.
 */
#include "native/battle/CombatStatistics.h"

#include "native/save/PrefStore.h"

#include <utility>

namespace tarnvale {

void CombatStatistics::count(const battle::Event& event) {
    if (event.kind == battle::Event::Kind::Fell && event.unit->side == battle::Side::Enemy)
        ++enemiesBeaten_;
    else if (event.kind == battle::Event::Kind::ComboGrew)
        bestCombo_ = std::max(bestCombo_, event.value);
}

void CombatStatistics::settlement() {
    if (std::exchange(settled_, true))
        return;
    PrefStore& prefs = PrefStore::getInstance();
    prefs.addInteger(kBattlesWon, 1);
    prefs.addInteger(kEnemiesBeaten, enemiesBeaten_);
    // Unlike the two sums above, this is a maximum: a best of 12 leaves a stored 15 alone.
    if (bestCombo_ > prefs.getInteger(kBestCombo))
        prefs.setInteger(kBestCombo, bestCombo_);
}

} // namespace tarnvale
