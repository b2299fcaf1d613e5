/*
 * Takes each blow through waiting, setting off and then either travelling or landing, and hands
 * whoever it touches to the wounds. A hazard is marked as spent when it is called off, has landed,
 * has run its range or has hit its fill, and is removed at the end of the step. One step may take
 * a blow through several stages, so one without flight lands in the step in which it sets off.
 */
#include "native/battle/model/Hazards.h"

#include "native/battle/model/Motion.h"
#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

/// A side that has this many soldiers summons no more.
constexpr int kFullRanks = 12;
// Elapsed time is a sum of rounded steps. Half a step of tolerance picks the step nearest to the
// due time, where an exact comparison could be one step late.
constexpr float kHalfStep = kStep / 2;

bool canTouch(const Hazard& hazard, const Unit& unit, Span span) {
    if (!unit.isTarget() || !span.widened(unit.radius).contains(unit.place.x))
        return false;
    if (std::ranges::count(hazard.struck, &unit) > 0)
        return false;
    // Help skips the checks below, so it also reaches its owner and those who are untouchable at
    // the moment.
    if (hazard.blow->helps)
        return !unit.isStructure();
    // Structures are never hurt by their own side, nor by another structure.
    if (unit.isStructure() && (unit.side == hazard.owner->side || hazard.owner->isStructure()))
        return false;
    return &unit != hazard.owner && unit.untouchable == 0 && covers(hazard.blow->cover, unit);
}

} // namespace

void Hazards::add(Hazard hazard) {
    hazard.id = ++lastId_;
    hazards_.push_back(std::move(hazard));
}

void Hazards::step() {
    // Adding to hazards_ during this loop could move its elements and leave the reference
    // dangling, which is also why the spent ones are erased only afterwards.
    for (Hazard& hazard : hazards_) {
        hazard.elapsed += kStep;
        hazard.lastX = hazard.x;
        if (!hazard.underWay)
            wait(hazard);
        if (!hazard.underWay || hazard.spent)
            continue;
        if (hazard.blow->travels())
            travel(hazard);
        else if (hazard.timeLeft() < kHalfStep)
            land(hazard);
    }
    std::erase_if(hazards_, [](const Hazard& hazard) { return hazard.spent; });
}

void Hazards::wait(Hazard& hazard) {
    const Unit& owner = *hazard.owner;
    // A blow that moves its owner, or is still attached to him, dies with him. Any other goes on
    // without him unless its performance was aborted.
    const bool needsOwner = hazard.blow->carriesPerformer() || hazard.follows == &owner;
    if (owner.performance.aborted == hazard.performance || (needsOwner && !owner.alive())) {
        hazard.spent = true;
        return;
    }
    // Both positions move together, so the way it was carried while waiting does not count as
    // ground that it swept.
    if (hazard.follows)
        hazard.lastX = hazard.x = hazard.follows->place.x + hazard.offset;
    if (hazard.elapsed > hazard.delay - kHalfStep)
        setOff(hazard);
}

void Hazards::setOff(Hazard& hazard) {
    const Blow& blow = *hazard.blow;
    Unit& owner = *hazard.owner;
    hazard.underWay = true;
    hazard.origin = owner.place;
    if (blow.travels())
        hazard.origin.x = hazard.x;

    if (blow.delivery == Delivery::Rush) {
        // A negative range rushes backwards: facing 1 with a range of -200 and a speed of 400
        // turns him to the left and drives him that way for half a second.
        owner.facing = hazard.facing * directionOf(blow.range);
        Motion::drive(owner, float(hazard.facing) * blow.range, std::abs(blow.range) / blow.speed);
    } else if (blow.delivery == Delivery::Leap) {
        // The leap lasts as long as the flight, so he comes down when the blow lands.
        Motion::leap(owner, hazard.x - owner.place.x, blow.flight);
    }
    if (blow.travels() && blow.jolts)
        world_.tell(Event::Kind::Jolt);
}

void Hazards::travel(Hazard& hazard) {
    const Blow& blow = *hazard.blow;
    // The way is measured from the origin and capped at the range: 295 gone and 10 more in this
    // step make 300 for a range of 300, and the blow is spent.
    const float gone = std::min(std::abs(hazard.x - hazard.origin.x) + blow.speed * kStep, std::abs(blow.range));
    hazard.x = hazard.origin.x + float(hazard.facing * directionOf(blow.range)) * gone;
    // The whole way of this step is covered, so a fast shot cannot skip over somebody between two
    // positions.
    touch(hazard, hazard.sweep(hazard.lastX, hazard.x));
    hazard.spent = gone >= std::abs(blow.range) || int(hazard.struck.size()) >= blow.victims;
    if (hazard.spent)
        showBurst(hazard);
}

void Hazards::land(Hazard& hazard) {
    hazard.spent = true;
    showBurst(hazard);
    if (hazard.blow->jolts)
        world_.tell(Event::Kind::Jolt);
    if (hazard.blow->delivery == Delivery::Summon)
        summon(hazard);
    else
        touch(hazard, hazard.spanAt(hazard.x));
}

void Hazards::touch(Hazard& hazard, Span span) {
    victims_.clear();
    for (Unit* unit : world_.roster.around(hazard.against, span))
        if (canTouch(hazard, *unit, span))
            victims_.push_back(unit);

    // When there are more than it can hit, it takes the nearest.
    const auto taken = std::min(victims_.size(), std::size_t(hazard.blow->victims) - hazard.struck.size());
    // Equal distances are settled by id, which keeps the choice the same from run to run. A
    // travelling blow for three that has struck one takes at most two here.
    std::ranges::partial_sort(victims_, victims_.begin() + std::ptrdiff_t(taken), {}, [&](const Unit* unit) {
        return std::pair(std::abs(unit->place.x - hazard.lastX), unit->id);
    });
    for (Unit* victim : std::span(victims_).first(taken)) {
        // A travelling blow touches ground again in later steps and must remember whom it had; one
        // that lands is over at once.
        if (hazard.blow->travels())
            hazard.struck.push_back(victim);
        wounds_.apply(hazard, *victim);
    }
}

void Hazards::summon(const Hazard& hazard) {
    const Unit& owner = *hazard.owner;
    // The follower appears where the owner stands, not where the blow was aimed.
    if (owner.fighter->follower && world_.roster.count(owner.side, Role::Soldier) < kFullRanks)
        world_.bringOn(*owner.fighter->follower, owner.side, Role::Soldier, owner.place.x);
}

void Hazards::showBurst(const Hazard& hazard) {
    if (hazard.blow->effect.empty())
        return;
    world_.cues.push_back({
        .kind = Cue::Kind::Burst,
        .place = {.x = hazard.x, .depth = hazard.follows ? hazard.follows->place.depth : 0},
        .facing = hazard.facing,
        .size = hazard.move->size,
        .effect = hazard.blow->effect,
    });
}

} // namespace tarnvale::battle
