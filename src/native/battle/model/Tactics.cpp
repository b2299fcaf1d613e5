#include "native/battle/model/Tactics.h"

#include <limits>

namespace tarnvale::battle {
namespace {

constexpr float kAnywhere = std::numeric_limits<float>::max();
/// The hero's side fights no further ahead of him than this, so that the battle stays on his screen.
constexpr float kLeash = 700;
/// Each unit stops short of its reach by up to this share of it.
constexpr float kRagged = 0.25f;
constexpr float kLongReach = 200;

constexpr Span kVan{120, 340};
constexpr Span kRear{-310, -110};
constexpr float kNearStation = 25;
constexpr float kFarFromStation = 220;
constexpr float kCatchingUp = 300;

void walk(Unit& unit, int direction, float speed) {
    unit.facing = direction;
    unit.body.walk = float(direction) * speed;
}

} // namespace

void Tactics::step() {
    for (Unit* unit : world_.roster.present())
        if (unit->isCombatant() && unit->ready())
            decide(*unit);
}

void Tactics::decide(Unit& unit) {
    const Span ground = world_.ground;
    if (!ground.contains(unit.place.x))
        return walk(unit, directionOf(ground.centre() - unit.place.x), unit.speed());

    const Unit* target = world_.truce ? nullptr : targetOf(unit);
    if (target && unit.statuses.has(Status::Frightened))
        walk(unit, -unit.directionTo(*target), unit.speed());
    else if (target)
        engage(unit, *target);
    else if (unit.side == Side::Friend)
        regroup(unit);
}

const Unit* Tactics::targetOf(const Unit& unit) const {
    if (unit.raiding)
        if (const Unit* target = raidTargetOf(unit))
            return target;

    const Cover cover = unit.style().attacks.front().blows.front().cover;
    const float limit = unit.side == Side::Friend ? world_.hero->place.x + kLeash : kAnywhere;
    return world_.roster.nearest(unit.foes(), unit.place.x, kAnywhere, [&](const Unit& foe) {
        if (foe.isStructure())
            return foe.place.x < limit && standsInTheWay(foe, unit);
        return &foe != &unit && foe.place.x < limit && (!foe.style().flies || covers(cover, foe));
    });
}

const Unit* Tactics::raidTargetOf(const Unit& unit) const {
    return world_.roster.nearest(unit.foes(), unit.place.x, kAnywhere, [&](const Unit& foe) {
        const bool barsTheWay = foe.role == Role::Barrier && !unit.style().flies && unit.gapTo(foe) < unit.reach();
        return &foe == world_.prize || barsTheWay;
    });
}

// Of the hero's side, that is whatever is ahead; of the enemy's, whatever keeps it from the hero.
bool Tactics::standsInTheWay(const Unit& structure, const Unit& unit) const {
    if (structure.side == unit.side)
        return false;
    if (unit.side == Side::Friend)
        return structure.place.x > unit.place.x;
    return !unit.style().flies && unit.directionTo(structure) == structure.directionTo(*world_.hero);
}

void Tactics::engage(Unit& unit, const Unit& target) {
    const float reach = unit.reach();
    const float gap = unit.gapTo(target);
    // Against a wall there is no getting closer, so there the whole reach is used.
    const float wanted = target.isStructure() ? reach : reach * (1 - kRagged * unit.quirk);
    if (gap > wanted)
        walk(unit, unit.directionTo(target), unit.speed());
    else if (unit.rest == 0)
        performer_.attack(unit, target);
}

// With nobody to fight, those who fight hand to hand keep a little ahead of the hero, and the others behind him.
void Tactics::regroup(Unit& unit) const {
    const float post = (unit.reach() < kLongReach ? kVan : kRear).at(unit.quirk);
    const float station = std::clamp(world_.hero->place.x + post, world_.ground.left, world_.ground.right);
    const float gap = std::abs(station - unit.place.x);
    if (gap > kFarFromStation)
        walk(unit, directionOf(station - unit.place.x), std::max(kCatchingUp, unit.speed()));
    else if (gap > kNearStation && station > unit.place.x)
        walk(unit, 1, unit.speed());
    else
        unit.facing = 1;
}

} // namespace tarnvale::battle
