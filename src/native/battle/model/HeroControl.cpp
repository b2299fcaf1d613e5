/*
 * Turns the player's presses into the hero's movement and attacks. The buttons set a direction or
 * start an action at once, while step runs the timers, turns him, attacks what is in reach and
 * lets him walk, in this order. What he may do at all is decided by canAct for step and for nearly
 * every action.
 */
#include "native/battle/model/HeroControl.h"

#include "native/battle/model/Motion.h"
#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

constexpr float kDoubleTap = 0.35f;
constexpr float kDashTime = 0.28f;
constexpr float kDashGrace = 0.4f; ///< seconds for which a dash makes him untouchable
constexpr float kDashRest = 0.9f;
constexpr float kJumpHeight = 200;
constexpr float kChainPause = 1.4f;
constexpr float kSkillSight = 700;

} // namespace

void HeroControl::press(int direction) {
    steering_ = direction;
    // Both presses must go the same way: right, left, right in quick succession never dashes.
    if (direction == lastPress_ && doubleTap_ > 0)
        dash(direction);
    lastPress_ = direction;
    doubleTap_ = kDoubleTap;
}

void HeroControl::jump() {
    if (!canAct() || hero().airborne())
        return;
    hero().breakOff();
    Motion::toss(hero(), kJumpHeight);
    world_.show(Cue::Kind::Jump, hero());
}

void HeroControl::dash(int direction) {
    if (!canDash())
        return;
    hero().breakOff();
    hero().facing = direction;
    // The grace outlasts the dash by 0.12 seconds, and a longer one that he already has is not cut
    // short.
    hero().untouchable = std::max(hero().untouchable, kDashGrace);
    Motion::drive(hero(), float(direction) * kDashLength, kDashTime);
    dashRest_ = kDashRest;
    world_.show(Cue::Kind::Dash, hero());
}

bool HeroControl::cast(const Move& skill) {
    if (!canAct())
        return false;
    const Unit* target = world_.roster.nearest(Side::Enemy, hero().place.x, kSkillSight, [&](const Unit& foe) {
        // Foes on the side he is steering away from are passed over; with no direction held, both
        // sides count.
        return !foe.isStructure() && hero().directionTo(foe) != -steering_;
    });
    performer_.begin(hero(), skill, target ? target : foeInReach());
    return true;
}

void HeroControl::swipe() {
    if (hero().ready() && hero().style().opener)
        performer_.begin(hero(), *hero().style().opener, nullptr);
}

void HeroControl::step() {
    countDown(doubleTap_);
    countDown(dashRest_);
    // Without a new attack for this long, his next one is the first of the chain again.
    if (countDown(chainKept_))
        hero().attacksMade = 0;
    if (!canAct() || hero().body.driveTime > 0)
        return;

    // He turns before he looks for a foe, and the attack broken off here leaves him free to start
    // another in the same step.
    if (steering_ == -hero().facing) {
        hero().breakOff();
        hero().facing = steering_;
    }
    if (!hero().performing()) {
        if (const Unit* foe = foeInReach()) {
            performer_.attack(hero(), *foe);
            chainKept_ = kChainPause;
        }
    }
    // An attack on the ground roots him, but in the air he can still be steered.
    if (!hero().performing() || hero().airborne())
        hero().body.walk = float(steering_) * hero().speed();
}

bool HeroControl::canAct() const {
    const Performance& performance = hero().performance;
    // A special move holds him only until it is released; an ordinary attack never does.
    const bool committed = hero().performing() && performance.move->special && !performance.released();
    return !world_.truce && hero().alive() && !hero().helpless() && !committed;
}

// Walking, he minds only what is ahead of him, and thorns do not stop him: he has to jump them, or stand and cut them.
const Unit* HeroControl::foeInReach() const {
    const float reach = hero().reach();
    // The search goes beyond his reach by the widest radius, and the gap then decides, so that a
    // large foe whose edge is near is not missed.
    return world_.roster.nearest(Side::Enemy, hero().place.x, reach + Roster::kWidest, [&](const Unit& foe) {
        const bool minded = steering_ == 0 || (hero().directionTo(foe) == steering_ && foe.role != Role::Snare);
        return minded && hero().gapTo(foe) <= reach;
    });
}

} // namespace tarnvale::battle
