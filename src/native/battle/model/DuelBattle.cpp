/*
 * Takes a duel through its stages as a state machine. A stage is set up by prepare and stands
 * waiting until begin lifts the truce; direct then judges every step of the fight and, once it is
 * decided, counts down a pause before it reports the result. The phase guards each of these, so
 * the result is told once a stage. A stage that is won becomes the new stagesWon_, from which the
 * stars follow.
 */
#include "native/battle/model/DuelBattle.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

constexpr float kRingside = 70;
constexpr float kHeroCorner = 22;
constexpr float kBossCorner = 70;
constexpr float kBossSpacing = 9;
constexpr float kMending = 0.4f;
constexpr float kOvertime = 90;
/// Long enough for the stage's coins to reach the purse before anything can cover them.
constexpr float kVictoryPause = 3.2f;
constexpr float kDefeatPause = 1.6f;

} // namespace

DuelBattle::DuelBattle(Army army, DuelPlan plan, std::uint64_t seed)
    : Battle(std::move(army), seed), plan_(std::move(plan)) {}

void DuelBattle::setWidth(float width) {
    world_.width = width;
    world_.ground = {kRingside, width - kRingside};
    world_.hero->standAt(world_.xAt(kHeroCorner));
}

void DuelBattle::prepare(int stage) {
    // Stages count from 1. An unknown one makes at throw here, before anything of the battle has
    // changed.
    const auto& bosses = plan_.at(std::size_t(stage - 1));
    callTruce();
    dismissEnemies();
    phase_ = Phase::Waiting;
    stage_ = stage;
    bossesDown_ = 0;
    world_.clock = 0;

    Unit& hero = *world_.hero;
    hero.standAt(world_.xAt(kHeroCorner));
    hero.facing = 1;
    // His life is not touched here, so the wounds of the last stage stay.
    hero.body = {};
    hero.statuses.clear();
    float corner = kBossCorner;
    for (const Fighter& boss : bosses)
        bosses_.bringOn(boss, world_.xAt(std::exchange(corner, corner + kBossSpacing)));
}

void DuelBattle::begin() {
    if (phase_ != Phase::Waiting)
        return;
    phase_ = Phase::Fighting;
    world_.truce = false;
}

int DuelBattle::stars() const {
    // The division rounds down: with five stages, three won give 9 / 5 = 1 star, and only a full
    // run gives 3.
    return 3 * stagesWon_ / int(plan_.size());
}

void DuelBattle::direct() {
    if (phase_ == Phase::Fighting) {
        loseTemperAfter(kOvertime);
        judge();
    } else if (phase_ == Phase::Winning && countDown(pause_)) {
        phase_ = Phase::Over;
        world_.tell(Event::Kind::Won, stage_ + 1);
    } else if (phase_ == Phase::Losing && countDown(pause_)) {
        phase_ = Phase::Over;
        world_.tell(Event::Kind::Lost, stagesWon_);
    }
}

void DuelBattle::judge() {
    for (const Unit* unit : world_.fallen)
        if (unit->role == Role::Boss)
            world_.events.push_back({Event::Kind::Fell, unit, ++bossesDown_});

    const bool cleared = world_.roster.count(Side::Enemy, Role::Boss) == 0;
    if (!cleared && hero().alive())
        return;
    callTruce();
    // The boss side is looked at first: when the last boss and the hero fall in the same step, the
    // stage still counts as won. Whether he is alive after the mending then decides the phase.
    if (cleared) {
        stagesWon_ = stage_;
        dismissEnemies();
        healHero(kMending * hero().attributes().life);
    }
    phase_ = hero().alive() ? Phase::Winning : Phase::Losing;
    pause_ = cleared ? kVictoryPause : kDefeatPause;
}

} // namespace tarnvale::battle
