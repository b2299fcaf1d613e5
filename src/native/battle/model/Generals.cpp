/*
 * Keeps one general in the field and lets him use his strike on request. The queues are worked
 * through in the order of their numbers by next_, which is already past the general who is
 * fighting.
 */
#include "native/battle/model/Generals.h"

namespace tarnvale::battle {
namespace {

constexpr float kBehindHero = 110;
/// A general further from the hero than this is at his side in a flash when he is called on.
constexpr float kEarshot = 140;
constexpr float kStrikeSight = 800;

} // namespace

bool Generals::strike() {
    if (!general_ || world_.truce)
        return false;
    Unit& general = *general_;
    if (general.gapTo(*world_.hero) > kEarshot) {
        general.standAt(world_.hero->place.x);
        world_.roster.tidy();
        world_.show(Cue::Kind::Entrance, general);
    }
    general.stagger = 0;
    general.statuses.remove(Status::Frozen);
    general.statuses.remove(Status::Stunned);
    general.facing = world_.hero->facing;

    const Roster& roster = world_.roster;
    const float x = general.place.x;
    // Whoever passes fights is preferred; others are aimed at only when there is none, and without
    // any the strike begins with no target.
    const Unit* target = roster.nearest(Side::Enemy, x, kStrikeSight, fights);
    if (!target)
        target = roster.nearest(Side::Enemy, x, kStrikeSight, anybody);
    performer_.begin(general, *general.fighter->strike, target);
    general.untouchable = general.performance.length;
    world_.show(Cue::Kind::Spotlight, general);
    return true;
}

void Generals::step() {
    if (general_ && !general_->alive()) {
        general_ = nullptr;
        // This must come before bringOnNext moves next_ on, or it would name the queue after the
        // successor's.
        world_.tell(Event::Kind::GeneralFell, next_ == queues_.end() ? 0 : next_->first);
    }
    if (!general_ && next_ != queues_.end())
        bringOnNext();
}

void Generals::bringOnNext() {
    // With the ground starting at 70 and the hero at 150, he enters at 70 and not at 40.
    const float x = std::max(world_.hero->place.x - kBehindHero, world_.ground.left);
    general_ = &world_.bringOn(next_++->second, Side::Friend, Role::General, x);
}

} // namespace tarnvale::battle
