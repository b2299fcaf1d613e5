#include "native/battle/model/Obstacles.h"

#include <stdexcept>

namespace tarnvale::battle {
namespace {

/// How near a gate's opening fighters come.
constexpr float kThreshold = 30;

} // namespace

Obstacles::Obstacles(World& world, Performer& performer, Hazards& hazards, const std::vector<ObstaclePlan>& plans)
    : world_(world), performer_(performer), hazards_(hazards) {
    for (const ObstaclePlan& plan : plans) {
        const bool bars = plan.kind == ObstacleKind::Gate || plan.kind == ObstacleKind::Railing;
        Unit& unit = world_.roster.enlist(plan.body, plan.side, bars ? Role::Barrier : Role::Snare, 0);
        unit.sheltered = plan.kind == ObstacleKind::Trap;
        if (plan.kind == ObstacleKind::Railing)
            world_.barriers.push_back(&unit);
        obstacles_.push_back({.plan = &plan, .unit = &unit});
    }
    // The enemy's gate gives way only to a siege.
    gate(Side::Enemy).sheltered = true;
    world_.prize = &gate(Side::Friend);
}

void Obstacles::layOut() {
    for (int index = 0; const Obstacle& obstacle : obstacles_) {
        const float x = world_.xAt(obstacle.plan->position);
        place(index++, Span{x, x}.widened(obstacle.unit->style().radius));
    }
}

void Obstacles::place(int index, Span span) {
    const Obstacle& obstacle = obstacles_.at(std::size_t(index));
    Unit& unit = *obstacle.unit;
    unit.radius = std::min(span.width() / 2, Roster::kWidest);
    unit.place.x = span.centre();
    if (obstacle.plan->kind == ObstacleKind::Gate) {
        // Of a wide gate only the side that faces the field counts.
        if (unit.side == Side::Friend) {
            unit.place.x = span.right - unit.radius;
            world_.ground.left = span.right + kThreshold;
        } else {
            unit.place.x = span.left + unit.radius;
            world_.ground.right = span.left - kThreshold;
        }
    }
    unit.before = unit.place;
    world_.roster.tidy();
}

void Obstacles::step() {
    for (Obstacle& obstacle : obstacles_) {
        if (!obstacle.unit->alive())
            continue;
        if (obstacle.plan->kind == ObstacleKind::Thorns)
            prick(*obstacle.unit);
        else if (obstacle.plan->kind == ObstacleKind::Trap)
            watch(obstacle);
    }
}

Unit& Obstacles::gate(Side side) const {
    for (const Obstacle& obstacle : obstacles_)
        if (obstacle.plan->kind == ObstacleKind::Gate && obstacle.plan->side == side)
            return *obstacle.unit;
    throw std::logic_error("a level lacks a gate");
}

const Unit* Obstacles::firstInTheWay() const {
    const Unit* first = nullptr;
    for (const Obstacle& obstacle : obstacles_)
        if (obstacle.isInTheWay() && obstacle.unit->alive() && (!first || obstacle.unit->place.x < first->place.x))
            first = obstacle.unit;
    return first;
}

int Obstacles::indexOf(const Unit& unit) const {
    return int(std::ranges::find(obstacles_, &unit, &Obstacle::unit) - obstacles_.begin());
}

int Obstacles::broken() const {
    return int(std::ranges::count_if(
        obstacles_, [](const Obstacle& obstacle) { return obstacle.isInTheWay() && !obstacle.unit->alive(); }));
}

void Obstacles::prick(Unit& thorns) {
    if (!world_.truce && thorns.rest == 0)
        performer_.begin(thorns, thorns.style().attacks.front(), nullptr);
}

// The hero springs a trap by coming near. It creaks, and then falls on friend and foe alike.
void Obstacles::watch(Obstacle& trap) {
    Unit& unit = *trap.unit;
    const Performance& performance = unit.performance;
    if (!unit.performing() && !trap.falling)
        trap.sprung = false; // a truce has called it off

    if (!trap.sprung) {
        if (world_.truce || unit.gapTo(*world_.hero) > unit.reach())
            return;
        trap.sprung = true;
        performer_.announce(unit, unit.style().attacks.front(), nullptr);
        Hazard twin = hazards_.all().back();
        twin.against = opposite(twin.against);
        twin.announced = false;
        hazards_.add(std::move(twin));
    } else if (!trap.falling && performance.release - performance.elapsed <= kTrapFall) {
        trap.falling = true;
        world_.events.push_back({.kind = Event::Kind::TrapFalls, .unit = &unit});
    } else if (trap.falling && !unit.performing()) {
        Roster::withdraw(unit);
    }
}

} // namespace tarnvale::battle
