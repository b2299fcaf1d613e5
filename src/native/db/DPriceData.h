#pragma once

#include "native/rules/Price.h"

namespace tarnvale {

/// What everything costs. A price for raising something is asked by where it stands now; at the top, where nothing
/// more can be bought, it repeats the last one.
class DPriceData {
public:
    DPriceData() = delete;

    static Price equipBuy();
    static Price equipStrengthen(int level);

    /// A slot, and also a skill.
    static Price skillAddSlot();
    static Price skillUpgrade(int level);

    static Price soldierBuy();
    static Price soldierAddSlot();
    static Price soldierUpgrade(int strengthen, int tier);
    static Price soldierVariation(int tier);

    static Price greatSoldierBuy(int star);
    static Price greatSoldierUpdatePrice(int star, int level);
    /// In duplicate cards.
    static Amount greatSoldierStepPrice(int star, int step);
};

} // namespace tarnvale
