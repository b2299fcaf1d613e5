#pragma once

#include "native/battle/model/Performer.h"

namespace tarnvale::battle {

/// The mind of every soldier, general and boss: whom to fight, where to stand and when to attack.
class Tactics {
public:
    Tactics(World& world, Performer& performer) : world_(world), performer_(performer) {}

    void step();

private:
    void decide(Unit& unit);
    const Unit* targetOf(const Unit& unit) const;
    const Unit* raidTargetOf(const Unit& unit) const;
    bool standsInTheWay(const Unit& structure, const Unit& unit) const;
    void engage(Unit& unit, const Unit& target);
    void regroup(Unit& unit) const;

    World& world_;
    Performer& performer_;
};

} // namespace tarnvale::battle
