// A troop at strengthen level 10 becomes the next form of its family.
#pragma once

#include "app/objects/hero/CorpsHost.h"

namespace tarnvale {

/// A row or the detail panel, from whose button the mutation is started.
class Mutant {
public:
    virtual SoldierData& troop() const = 0;
    virtual Node& corpsIcon() const = 0;
    /// Draws itself from the record again, and its slot's icon.
    virtual void redrawAfterMutation() = 0;

protected:
    ~Mutant() = default;
};

/// What a mutation from `tier` costs, in the currency of the price table.
Price mutationPrice(int tier);

/// Asks, in the mutation dialog, and mutates the troop on OK if it may and the money is there.
void startMutation(CorpsHost& host, Mutant& caller);

} // namespace tarnvale
