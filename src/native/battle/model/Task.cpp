/*
 * Plays one task of a level. begin() hands over the waves, shelters or exposes the enemy's gate,
 * and brings on bosses and ward. From then on step() drives waves and ward, runs the clock down,
 * measures progress and writes the hero's orders into the shared World. done() and failed() judge
 * by what step() left, and end() makes the hero's gate the raiders' prize.
 */
#include "native/battle/model/Task.h"

#include "native/battle/model/Stepper.h"

#include <utility>

namespace tarnvale::battle {
namespace {

/// The countdown is shown in tenths of a second.
constexpr int kStepsPerTick = kStepsPerSecond / 10;
constexpr int kReprieve = 20 * kStepsPerSecond;
constexpr float kBossSpacing = 130;

/// The ward goes on while the hero is not far behind and no enemy is close ahead.
constexpr float kWardTrust = 260;
constexpr float kWardFear = 240;
constexpr float kVanguard = 170;
/// How far in front of his gate the hero makes a stand.
constexpr float kGatePost = 740;

// Siege, Reach, Escort and Hold are measured as yes or no, so their plan needs a count of 1: with
// 2 the task could not be finished. A rout adds up its soldiers itself: squads of 3 and 4 make a
// goal of 7.
int goalOf(const TaskPlan& plan) {
    if (plan.goal == Goal::Bosses)
        return int(plan.bosses.size());
    if (plan.goal != Goal::Rout)
        return plan.count;
    int soldiers = 0;
    for (const Wave& wave : plan.waves)
        for (const Squad& squad : wave.squads)
            soldiers += squad.count;
    return soldiers;
}

} // namespace

Task::Task(const TaskPlan& plan, Stage stage)
    : plan_(plan), stage_(stage), goal_(goalOf(plan)), stepsLeft_(int(plan.seconds * kStepsPerSecond)) {}

void Task::begin() {
    World& world = stage_.world;
    birdsBefore_ = stage_.birds.caught();
    stage_.waves.begin(plan_.waves, plan_.goal);
    stage_.obstacles.gate(Side::Enemy).sheltered = plan_.goal != Goal::Siege;

    // The spacing comes off before the first boss too: an entrance at 1950 gives 1820, then 1690.
    float x = stage_.waves.entranceOf(Entry::Ahead);
    for (const Fighter& boss : plan_.bosses)
        stage_.bosses.bringOn(boss, x -= kBossSpacing);
    if (plan_.ward)
        world.prize = ward_ =
            &world.bringOn(*plan_.ward, Side::Friend, Role::Ward, std::max(world.xAt(plan_.start), world.ground.left));
}

// Call it once in each step of the battle: measure() adds this step's fallen to progress_, so a
// second call would count them twice.
bool Task::step() {
    stage_.waves.step();
    if (ward_)
        leadWard();
    if (stepsLeft_ > 0)
        --stepsLeft_;
    const int before = std::exchange(progress_, std::min(measure(), goal_));
    stage_.world.orders = orders();
    return timed() ? stepsLeft_ % kStepsPerTick == 0 : progress_ != before;
}

void Task::reprieve() {
    if (ward_)
        stage_.world.roster.revive(*ward_);
    // Hold has the end of its countdown for a goal, so more time would only make it harder.
    // Elsewhere 5 seconds left become 20, and 45 stay 45.
    if (timed() && plan_.goal != Goal::Hold)
        stepsLeft_ = std::max(stepsLeft_, kReprieve);
}

void Task::end() {
    stage_.world.prize = &stage_.obstacles.gate(Side::Friend);
    if (ward_)
        Roster::withdraw(*ward_);
}

float Task::secondsLeft() const {
    return float(stepsLeft_) / kStepsPerSecond;
}

// A goal reached in the very step in which time runs out still counts, as it must for Hold.
bool Task::failed() const {
    return !done() && ((ward_ && !ward_->alive()) || (timed() && stepsLeft_ == 0));
}

int Task::measure() const {
    const World& world = stage_.world;
    const auto plusFallen = [&](Role role, std::string_view id = {}) {
        return progress_ + int(std::ranges::count_if(world.fallen, [&](const Unit* unit) {
                   return unit->side == Side::Enemy && unit->role == role && (id.empty() || unit->fighter->id == id);
               }));
    };
    const float destination = std::min(world.xAt(plan_.destination), world.ground.right);
    switch (plan_.goal) {
    case Goal::Rout:
    case Goal::Hunt: return plusFallen(Role::Soldier, plan_.quarry);
    case Goal::Bosses: return plusFallen(Role::Boss);
    case Goal::Birds: return stage_.birds.caught() - birdsBefore_;
    case Goal::Clear: return stage_.obstacles.broken();
    case Goal::Siege: return !stage_.obstacles.gate(Side::Enemy).alive();
    case Goal::Reach: return world.hero->place.x >= destination;
    // An escort plan has to name a ward, as ward_ is null otherwise.
    case Goal::Escort: return ward_->alive() && ward_->place.x >= destination;
    case Goal::Hold: return stepsLeft_ == 0;
    }
    return 0;
}

Orders Task::orders() const {
    const World& world = stage_.world;
    switch (plan_.goal) {
    case Goal::Birds: return {.birds = true};
    case Goal::Clear:
        if (const Unit* next = stage_.obstacles.firstInTheWay())
            return {.destination = next->place.x - next->radius - world.hero->reach() / 2};
        return {};
    case Goal::Siege: return {.destination = world.width};
    case Goal::Reach: return {.destination = world.width, .hurry = true};
    case Goal::Escort: return {.destination = ward_->place.x + kVanguard};
    case Goal::Hold:
        return {.destination = std::max(world.xAt(plan_.start), world.ground.left + kGatePost), .stays = true};
    default: return {};
    }
}

void Task::leadWard() {
    const World& world = stage_.world;
    // A ward that is afraid gets no walk this step and so stands. Snares do not frighten it, nor
    // does an enemy it has already passed.
    const bool afraid = world.roster.nearest(Side::Enemy, ward_->place.x, kWardFear, [&](const Unit& foe) {
        return foe.role != Role::Snare && foe.place.x > ward_->place.x;
    });
    if (ward_->ready() && !afraid && world.hero->place.x > ward_->place.x - kWardTrust)
        ward_->body.walk = ward_->speed();
}

} // namespace tarnvale::battle
