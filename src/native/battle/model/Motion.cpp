/*
 * Moves everybody but the structures by one step, first along the ground and then in height. Other
 * code only sets speeds in a unit's body through push, toss, drive and leap, or sets its walk;
 * step turns them into positions within the room that ground and barriers leave.
 */
#include "native/battle/model/Motion.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

constexpr float kGravity = 2400;
constexpr float kFriction = 8; ///< the share of a slide that is lost a second
constexpr float kStandstill = 5;

constexpr float kCruisingHeight = 150;
constexpr float kSwoopingHeight = 50;
constexpr float kClimb = 380;

// From cruising to swooping height it takes 100 / 380, about a quarter of a second.
void fly(Unit& unit) {
    const bool low = unit.performing() || unit.helpless();
    const float gap = (low ? kSwoopingHeight : kCruisingHeight) - unit.place.height;
    unit.place.height += std::clamp(gap, -kClimb * kStep, kClimb * kStep);
}

} // namespace

void Motion::push(Unit& unit, float distance) {
    // Pushes do not add up: the strongest one counts. A slide that starts at 8 times the distance
    // and loses its speed at a rate of 8 a second covers about that distance, so 40 starts at 320
    // a second.
    if (std::abs(distance * kFriction) > std::abs(unit.body.slide))
        unit.body.slide = distance * kFriction;
}

float Motion::toss(Unit& unit, float height) {
    unit.body.rise = std::sqrt(2 * kGravity * height);
    // Returns the seconds in the air for a toss from the ground: a height of 200 gives a rise of
    // about 980 and 0.82 seconds.
    return 2 * unit.body.rise / kGravity;
}

void Motion::drive(Unit& unit, float distance, float seconds) {
    unit.body.drive = distance / seconds;
    unit.body.driveTime = seconds;
    unit.body.slide = 0;
}

void Motion::leap(Unit& unit, float distance, float seconds) {
    drive(unit, distance, seconds);
    // Half the time goes up and half down: 0.5 seconds need a rise of 600, which gravity uses up
    // in 0.25.
    unit.body.rise = kGravity * seconds / 2;
}

Span Motion::roomOf(const Unit& unit) const {
    const float x = unit.place.x;
    // Whoever is still outside, having come through a gate, may only come further in.
    Span room{std::min(world_.ground.left, x), std::max(world_.ground.right, x)};
    if (unit.style().flies)
        return room;
    for (const Unit* barrier : world_.barriers) {
        if (barrier->side == unit.side || !barrier->alive())
            continue;
        const float clearance = barrier->radius + unit.radius;
        // A barrier at 500 with a clearance of 65 stops a unit at 435. One that already stands at
        // 450 may stay there but come no closer, since the limit never throws anybody back.
        if (x < barrier->place.x)
            room.right = std::min(room.right, std::max(barrier->place.x - clearance, x));
        else
            room.left = std::max(room.left, std::min(barrier->place.x + clearance, x));
    }
    return room;
}

void Motion::step() {
    for (Unit* unit : world_.roster.present()) {
        if (unit->isStructure())
            continue;
        advance(*unit);
        // A flyer whose life is gone falls like anybody else.
        if (unit->style().flies && unit->life > 0)
            fly(*unit);
        else if (unit->airborne())
            fall(*unit);
    }
}

void Motion::advance(Unit& unit) const {
    Body& body = unit.body;
    // A drive replaces all other movement while it lasts.
    const float speed = body.driveTime > 0 ? body.drive : body.walk + body.jostle + body.slide;
    if (speed == 0)
        return;
    const Span room = roomOf(unit);
    unit.place.x = std::clamp(unit.place.x + speed * kStep, room.left, room.right);
    // Only walking makes a run-up; being driven, jostled or pushed adds nothing.
    body.runUp += std::abs(body.walk) * kStep;
    body.slide = std::abs(body.slide) > kStandstill ? body.slide * (1 - kFriction * kStep) : 0;
    countDown(body.driveTime);
}

void Motion::fall(Unit& unit) {
    // Half a step's gravity is taken off because the rise shrinks during the step, which makes the
    // curve exact whatever the step's length.
    unit.place.height += (unit.body.rise - kGravity * kStep / 2) * kStep;
    unit.body.rise -= kGravity * kStep;
    if (unit.place.height > 0)
        return;
    unit.place.height = 0;
    unit.body.rise = 0;
    world_.show(Cue::Kind::Landing, unit);
}

} // namespace tarnvale::battle
