/*
 * Keeps a mind for each boss, which times its announced moves and starts its rage. A step forgets
 * the dead, enrages whoever has fallen low enough, and lets a boss announce only when its patience
 * has run out, it is ready, the hero is near and no other announced move is under way.
 */
#include "native/battle/model/Bosses.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

constexpr float kFirstPatience = 3.5f;
constexpr float kPatience = 7.5f;
constexpr float kEnragedPatience = 4.5f;
constexpr float kFeatRange = 520;

} // namespace

Unit& Bosses::bringOn(const Fighter& fighter, float x) {
    Unit& boss = world_.bringOn(fighter, Side::Enemy, Role::Boss, x);
    minds_.push_back({.boss = &boss, .patience = kFirstPatience});
    return boss;
}

void Bosses::step() {
    std::erase_if(minds_, [](const Mind& mind) { return !mind.boss->alive(); });
    if (world_.truce)
        return;
    for (Mind& mind : minds_) {
        const Unit& boss = *mind.boss;
        if (!boss.enraged && boss.lifeShare() < kRageBelow)
            enrage(mind);
        // They take turns, so that there is always a way out.
        const bool anotherHasTheFloor = std::ranges::any_of(
            minds_, [](const Mind& other) { return other.boss->performing() && other.boss->performance.announced; });
        // The countdown stands first in the condition, so the wait runs on while the boss is busy
        // or out of range.
        if (countDown(mind.patience) && boss.ready() && !anotherHasTheFloor && boss.gapTo(*world_.hero) < kFeatRange)
            announceNext(mind);
    }
}

void Bosses::enrage(Mind& mind) {
    mind.boss->enraged = true;
    // With no patience left, the next move comes as soon as the other conditions allow.
    mind.patience = 0;
    world_.show(Cue::Kind::Rage, *mind.boss);
    world_.tell(Event::Kind::Jolt);
}

// A general's own strike comes first and then every other time, between the feats of his weapon.
void Bosses::announceNext(Mind& mind) {
    Unit& boss = *mind.boss;
    const Move* strike = boss.fighter->strike;
    const auto& feats = boss.style().feats;
    const int turn = mind.featsMade++;
    // With a strike and three feats the order is strike, feat 0, strike, feat 1, strike, feat 2,
    // then round again. The feats must not be empty when one is picked, as their number is the
    // divisor.
    const Move& move = strike && turn % 2 == 0 ? *strike : feats[std::size_t(strike ? turn / 2 : turn) % feats.size()];
    performer_.announce(boss, move, world_.hero);
    mind.patience = boss.enraged ? kEnragedPatience : kPatience;
}

} // namespace tarnvale::battle
