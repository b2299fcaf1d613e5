#pragma once

#include "native/battle/model/Performer.h"

namespace tarnvale::battle {

/// A level's gates, railings, thorns and hanging traps. They are numbered from 0 in the order of the plan.
class Obstacles {
public:
    /// The seconds that a trap takes to fall.
    static constexpr float kTrapFall = 0.2f;

    /// `plans` must outlive this and hold a gate for each side.
    Obstacles(World& world, Performer& performer, Hazards& hazards, const std::vector<ObstaclePlan>& plans);

    /// Stands everything where the plan has it.
    void layOut();
    /// Moves one to where it is really drawn.
    void place(int index, Span span);
    void step();

    Unit& gate(Side side) const;
    /// The enemy's railing or thorns that stand first in the hero's way.
    const Unit* firstInTheWay() const;
    int indexOf(const Unit& unit) const;
    /// How many of the enemy's railings and thorns are down.
    int broken() const;

private:
    struct Obstacle {
        const ObstaclePlan* plan = nullptr;
        Unit* unit = nullptr;
        bool sprung = false;
        bool falling = false;

        bool isInTheWay() const { return battle::isInTheWay(plan->kind, plan->side); }
    };

    void prick(Unit& thorns);
    void watch(Obstacle& trap);

    World& world_;
    Performer& performer_;
    Hazards& hazards_;
    std::vector<Obstacle> obstacles_;
};

} // namespace tarnvale::battle
