/*
 * Counts the hero's successive blows and rewards milestones with a frenzy. Each step first runs
 * down the timers, then compares his landed hits with those last seen.
 */
#include "native/battle/model/Combo.h"

#include "native/battle/model/Stepper.h"

#include <utility>

namespace tarnvale::battle {
namespace {

/// The controls take this long to come back.
constexpr float kGrace = 0.4f;

} // namespace

void Combo::step() {
    if (frenzyLeft_ > 0 && countDown(frenzyLeft_))
        world_.tell(Event::Kind::FrenzyEnded);
    if (countDown(patience_))
        count_ = 0;

    // A blow counts once, however many it hits.
    const Unit& hero = *world_.hero;
    if (std::exchange(hitsSeen_, hero.hitsLanded) == hero.hitsLanded)
        return;
    patience_ = kPatience;
    if (++count_ > 1)
        world_.tell(Event::Kind::ComboGrew, count_);
    // Only a new best gets further, so climbing back to a milestone after a broken combo brings no
    // second frenzy.
    if (count_ <= best_)
        return;
    best_ = count_;
    if (std::ranges::count(kMilestones, count_) > 0 && !world_.truce && hero.alive())
        beginFrenzy();
}

void Combo::endFrenzy() {
    // The exchange makes sure that the end of a frenzy is told once.
    if (std::exchange(frenzyLeft_, 0.f) > 0)
        world_.tell(Event::Kind::FrenzyEnded);
}

void Combo::beginFrenzy() {
    endFrenzy();
    Unit& hero = *world_.hero;
    hero.stagger = 0;
    performer_.begin(hero, frenzy_, nullptr);
    // Read after `begin`, which sets the performance going.
    frenzyLeft_ = hero.performance.length;
    hero.untouchable = frenzyLeft_ + kGrace;
    world_.show(Cue::Kind::Frenzy, hero);
    world_.tell(Event::Kind::FrenzyBegan, count_);
}

} // namespace tarnvale::battle
