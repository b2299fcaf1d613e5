#pragma once

#include "app/objects/hero/SlotHost.h"
#include "native/db/SoldierData.h"

namespace tarnvale {

class CorpsObjectA;

/// The troop screen, as its rows, its detail panel and the mutation see it.
class CorpsHost : public SlotHost {
public:
    /// Shows the troop of `row` in the panel, in place of the list.
    virtual void createCorpsInfo(CorpsObjectA& row) = 0;
    /// Brings the list back, built anew.
    virtual void removeCorpsInfo() = 0;
    /// Shows this troop's figure in the showcase.
    virtual void createCorpsAnimation(const SoldierData& troop) = 0;
    /// The same, while it shows none.
    virtual void createFirstAnimation(const SoldierData& troop) = 0;
    /// A word that rises over the figure.
    virtual void showText(std::string_view text) = 0;

protected:
    ~CorpsHost() = default;
};

} // namespace tarnvale
