/*
 * Tracks one troop family's ownership, tier and strengthening, and finds its row by family and
 * present tier.
 */
#include "native/db/SoldierData.h"

#include "native/db/DDbManager.h"
#include "native/rules/Formulas.h"

namespace tarnvale {

// The keys use the first tier's id at every tier, so progress survives a mutation.
SoldierData::SoldierData(DDbManager& db, Save& save, const TroopRow& firstTier)
    : db_(db),
      family_(firstTier.family),
      owned_(save, "troop." + firstTier.id + ".owned"),
      tier_(save, "troop." + firstTier.id + ".tier", 1),
      strengthen_(save, "troop." + firstTier.id + ".strengthen") {}

const TroopRow& SoldierData::row() const {
    return Tables::current().troop(family_, getLevel());
}

void SoldierData::setLevel(int strengthen) {
    strengthen_.set(std::clamp(strengthen, 0, kMaxStrengthen));
}

void SoldierData::advance() {
    if (getLevel() == kMaxTroopTier)
        return;
    // Taken before the tier moves, because getId follows the tier and replace needs both the old
    // id and the new one.
    const std::string& formerId = getId();
    tier_.add(1);
    strengthen_.set(0);
    db_.player().troops_.replace(formerId, getId());
}

Stats SoldierData::statsAddition() const {
    return troopStats(row(), getStrengthenNum());
}

} // namespace tarnvale
