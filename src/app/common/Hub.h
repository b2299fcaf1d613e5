#pragma once

#include "engine/system/Handle.h"

namespace tarnvale {

class ResTitleLayer;

/// The home hub, as the screens that are opened on it see it. They find it with `ancestor<Hub>()`.
class Hub {
public:
    engine::Handle<ResTitleLayer> resTitle;
    /// Whether a troop stands on the hub.
    bool soldierOff = false;

    /// Redraws everything that follows from the save.
    virtual void updateValue() = 0;
    /// Lets the guide put up its next step.
    virtual void refresh() = 0;

    /// Builds the hero's figure anew from what he wears.
    virtual void addHero() = 0;
    /// Shows the first slotted troop in place of the one shown.
    virtual void addSoldier() = 0;
    /// Has the first slotted troop, if there is one, walk in.
    virtual void fistCreateSoldier() = 0;

    virtual void openShop() = 0;
    virtual void openPlant() = 0;

protected:
    virtual ~Hub() = default;
};

} // namespace tarnvale
