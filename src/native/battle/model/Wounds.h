#pragma once

#include "native/battle/model/Hazard.h"
#include "native/battle/model/World.h"

namespace tarnvale::battle {

/// What a blow does to whoever it touches: damage, healing, pushes, statuses and death.
class Wounds {
public:
    explicit Wounds(World& world) : world_(world) {}

    void apply(const Hazard& hazard, Unit& victim);
    void heal(Unit& unit, float amount);
    /// Lets statuses work and wear off.
    void step();

private:
    void harm(const Hazard& hazard, Unit& victim);
    void shove(const Hazard& hazard, Unit& victim);
    void afflict(const Hazard& hazard, Unit& victim);
    void take(Unit& victim, float damage);

    World& world_;
    int steps_ = 0;
};

} // namespace tarnvale::battle
