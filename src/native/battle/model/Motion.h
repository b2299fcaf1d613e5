#pragma once

#include "native/battle/model/World.h"

namespace tarnvale::battle {

/// Moves bodies: walking, sliding, falling and flying, within the gates and up to the railings.
class Motion {
public:
    explicit Motion(World& world) : world_(world) {}

    /// Makes the unit slide `distance` along the field.
    static void push(Unit& unit, float distance);
    /// Throws the unit `height` high, and returns the seconds until it is down again.
    static float toss(Unit& unit, float height);
    /// Carries the unit `distance` along the field in `seconds`.
    static void drive(Unit& unit, float distance, float seconds);
    /// The same, through the air.
    static void leap(Unit& unit, float distance, float seconds);

    /// The stretch that the unit can get to from where it is.
    Span roomOf(const Unit& unit) const;
    void step();

private:
    void advance(Unit& unit) const;
    void fall(Unit& unit);

    World& world_;
};

} // namespace tarnvale::battle
