/*
 * Sends birds in from the right of the hero, moves them, and lets him knock them down for coins. A
 * caught bird tumbles until it reaches the ground, while a missed one is dropped once far enough
 * away. Orders that want birds shorten the wait and lift the limit on how many come.
 */
#include "native/battle/model/Birds.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

/// Only so many pay in one battle, so that loitering earns nothing.
constexpr int kPayingBirds = 8;
constexpr float kInterval = 13;
constexpr float kIntervalWhenWanted = 2.5f;
constexpr float kHorizon = 1500;
/// From the hero's feet to the tip of his raised weapon.
constexpr float kHeroStretch = 260;
constexpr float kLowest = 330;
constexpr float kHighest = 390;
constexpr float kSlowest = 190;
constexpr float kFastest = 240;
constexpr float kTumble = 520;

} // namespace

void Birds::step() {
    if (world_.orders.birds)
        nextIn_ = std::min(nextIn_, kIntervalWhenWanted);
    if (countDown(nextIn_) && (caught_ < kPayingBirds || world_.orders.birds))
        release();

    const Unit& hero = *world_.hero;
    for (Bird& bird : birds_) {
        bird.before = bird.place;
        // A bird already hit only falls, so it cannot be caught or paid for again.
        if (bird.hit) {
            bird.place.height -= kTumble * kStep;
            continue;
        }
        bird.place.x += bird.speed * kStep;
        // A bird at height 330 needs a jump of at least 70, one at 390 needs 130.
        if (hero.alive() && std::abs(bird.place.x - hero.place.x) < kReach &&
            hero.place.height + kHeroStretch >= bird.place.height)
            bringDown(bird);
    }
    std::erase_if(birds_, [&](const Bird& bird) {
        // The extra reach keeps a new bird, which starts right at the horizon, from being erased
        // at once.
        return bird.place.height <= 0 || std::abs(bird.place.x - hero.place.x) > kHorizon + kReach;
    });
}

void Birds::release() {
    Dice& dice = world_.dice;
    const Place place{.x = world_.hero->place.x + kHorizon, .height = dice.between(kLowest, kHighest)};
    birds_.push_back({.id = ++released_, .place = place, .before = place, .speed = -dice.between(kSlowest, kFastest)});
    nextIn_ = kInterval * dice.between(0.7f, 1.3f);
}

void Birds::bringDown(Bird& bird) {
    bird.hit = true;
    control_.swipe();
    // From the ninth catch on the cue still appears, with an amount of zero, but no event is told.
    const int coins = ++caught_ <= kPayingBirds ? coins_ : 0;
    world_.cues.push_back({.kind = Cue::Kind::Coins, .place = bird.place, .amount = coins});
    if (coins > 0)
        world_.tell(Event::Kind::CoinsWon, coins);
}

} // namespace tarnvale::battle
