#pragma once

#include "native/db/Record.h"
#include "native/rules/FighterRows.h"
#include "native/save/Stored.h"

namespace tarnvale {

class DDbManager;

/// A troop family, in the tier that the player has brought it to.
class SoldierData : public RecordWithAdditions<SoldierData> {
public:
    SoldierData(DDbManager& db, Save& save, const TroopRow& firstTier);

    /// The row of the present tier.
    const TroopRow& row() const;
    /// Changes when the troop mutates.
    const std::string& getId() const { return row().id; }
    const std::string& getName() const { return row().name; }
    TroopFamily getType() const { return family_; }
    int getOpenLevel() const { return row().openLevel; }

    bool isOpen() const { return owned_.get(); }
    void setOpen(bool owned) { owned_.set(owned); }

    /// The tier, 1 to 3.
    int getLevel() const { return tier_.get(); }
    int getStrengthenNum() const { return strengthen_.get(); }
    /// Sets the strengthen level, not the tier: this is the one-tap upgrade.
    void setLevel(int strengthen);
    /// Strengthens by one.
    void upgrade() { setLevel(getStrengthenNum() + 1); }
    /// Mutates into the next tier, if there is one, at strengthen level 0. The troop keeps its battle slot.
    void advance();

    /// The tier's own stats.
    Stats stats() const { return row().stats; }
    /// With the strengthening.
    Stats statsAddition() const;
    int getReverseDodge() const { return row().reverseDodge; }
    int getReverseCrit() const { return row().reverseCrit; }
    int getAttackDistance() const { return row().attackDistance; }
    bool getIsAttackGroup() const { return row().isAttackGroup; }
    /// Seconds before another can be summoned.
    double getCdTime() const { return row().cdTime; }

private:
    DDbManager& db_;
    TroopFamily family_;
    Stored<bool> owned_;
    Stored<int> tier_;
    Stored<int> strengthen_;
};

} // namespace tarnvale
