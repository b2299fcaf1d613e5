#pragma once

#include "native/battle/model/Hazards.h"

namespace tarnvale::battle {

/// Starts moves, aims their blows, and sees every performance through.
class Performer {
public:
    /// How much longer the wind-up of an announced move is: the time to get out of its way.
    static constexpr float kWarning = 0.9f;

    Performer(World& world, Hazards& hazards) : world_(world), hazards_(hazards) {}

    /// Breaks off whatever the unit was doing. Without a `target` the move goes the way the unit faces.
    void begin(Unit& unit, const Move& move, const Unit* target);
    /// The same with a warning: the ground it will hit is marked, and the marks do not follow anybody.
    void announce(Unit& unit, const Move& move, const Unit* target);
    /// Begins the next of the unit's ordinary attacks.
    void attack(Unit& unit, const Unit& target);
    void step();

private:
    void start(Unit& unit, const Move& move, const Unit* target, bool announced);
    void aimBlows(Unit& unit, const Unit* target);
    const Unit* markOf(const Unit& unit, const Blow& blow, const Unit* target, int repetition) const;

    World& world_;
    Hazards& hazards_;
};

} // namespace tarnvale::battle
