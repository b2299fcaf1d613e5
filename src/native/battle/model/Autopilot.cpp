/*
 * Plays the hero automatically through the controls a player has. Each step first lists the
 * announced blows that threaten his side. If he stands in one he only evades; otherwise he walks
 * towards a foe or the ordered destination, stops short of danger, and jumps at thorns or birds.
 * Troops, skills and strikes are not used here but asked for by events, at intervals.
 */
#include "native/battle/model/Autopilot.h"

#include "native/battle/model/Stepper.h"

#include <limits>

namespace tarnvale::battle {
namespace {

constexpr float kReaction = 0.3f;
constexpr float kSafetyMargin = 12;
constexpr float kSearchStride = 20;
constexpr float kSearchRange = 700;
/// With no way out, a dash this shortly before the blow carries the hero through it.
constexpr float kLastMoment = 0.15f;

constexpr float kGuardRange = 420;
constexpr float kSally = 600; ///< how far from a post he goes to meet a foe
constexpr float kArrived = 30;
constexpr float kJumpLead = 0.35f; ///< seconds from leaving the ground to the top of a jump
constexpr float kRequestInterval = 0.4f;
constexpr float kSkillRange = 330;
constexpr float kStrikeRange = 480;

} // namespace

void Autopilot::setOn(bool on) {
    on_ = on;
    control_.release();
}

void Autopilot::step(std::span<const Bird> birds) {
    if (!on_ || world_.truce || !hero().alive())
        return;
    // This runs before the dangers are listed afresh, so it judges by the list of the step before.
    if (countDown(nextRequest_))
        askForHelp();

    noticeDangers();
    if (!isSafe(hero().place.x))
        return evade();
    const int way = chooseWay();
    // Looks one stride ahead, so he halts at the edge of a danger instead of walking into it.
    control_.steer(isSafe(hero().place.x + float(way) * kSearchStride) ? way : 0);
    const bool mindsBirds = world_.orders.birds || !hero().performing();
    const auto catchable = [&](const Bird& bird) { return canCatch(bird, way); };
    if (facesThorns(way) || (mindsBirds && std::ranges::any_of(birds, catchable)))
        control_.jump();
}

void Autopilot::noticeDangers() {
    dangers_.clear();
    soonest_ = std::numeric_limits<float>::max();
    for (const Hazard& hazard : hazards_.all()) {
        // A hazard younger than the reaction time is passed over, as if he had not seen it yet.
        if (!hazard.announced || hazard.against != Side::Friend || hazard.elapsed < kReaction)
            continue;
        // Widening by his radius lets the other methods test the single point where he stands
        // instead of his whole body.
        dangers_.push_back(hazard.danger().widened(hero().radius + kSafetyMargin));
        if (dangers_.back().contains(hero().place.x))
            soonest_ = std::min(soonest_, hazard.timeLeft());
    }
}

bool Autopilot::isSafe(float x) const {
    return std::ranges::none_of(dangers_, [&](Span danger) { return danger.contains(x); });
}

// Searches outwards in strides, left before right at equal distance, and takes the first point
// that is inside his room and outside every danger.
void Autopilot::evade() {
    const Span room = motion_.roomOf(hero());
    for (float distance = kSearchStride; distance <= kSearchRange; distance += kSearchStride) {
        for (const int way : {-1, 1}) {
            const float x = hero().place.x + float(way) * distance;
            if (!room.contains(x) || !isSafe(x))
                continue;
            control_.steer(way);
            const bool heldUp = hero().performing() && hero().facing == way;
            // Walking is enough if he gets there before the blow. At speed 200 with 0.5 seconds
            // left he covers 100, so a point 120 away needs a dash.
            if (heldUp || distance > hero().speed() * soonest_)
                control_.dash(way);
            return;
        }
    }
    if (soonest_ < kLastMoment)
        control_.dash(hero().facing);
}

int Autopilot::chooseWay() const {
    if (const Unit* foe = chooseFoe())
        return hero().gapTo(*foe) <= hero().reach() ? 0 : hero().directionTo(*foe);
    // Without a destination the gap is zero, and he stands still.
    const float gap = world_.orders.destination.value_or(hero().place.x) - hero().place.x;
    return std::abs(gap) < kArrived ? 0 : directionOf(gap);
}

// Whoever threatens what must be protected comes first, then whoever is nearest.
const Unit* Autopilot::chooseFoe() const {
    const Roster& roster = world_.roster;
    if (world_.orders.hurry)
        return nullptr;
    if (const Unit* prize = world_.prize) {
        const Unit* threat = roster.nearest(Side::Enemy, prize->place.x, kGuardRange + Roster::kWidest, fights);
        // For a ward the answer is final even when it is null, which sends him on to the
        // destination. With another prize the searches below still follow.
        if (threat || prize->role == Role::Ward)
            return threat;
    }
    if (world_.orders.stays)
        return roster.nearest(Side::Enemy, hero().place.x, world_.width, [&](const Unit& foe) {
            // Orders that set `stays` must also set a destination, since it is read here
            // unchecked.
            return fights(foe) && std::abs(foe.place.x - *world_.orders.destination) < kSally;
        });
    // Those who are still far off and on their way are left to come.
    const auto engaged = [&](const Unit& foe) {
        return fights(foe) && (foe.rest > 0 || hero().gapTo(foe) < kGuardRange);
    };
    return roster.nearest(Side::Enemy, hero().place.x, world_.orders.destination ? kGuardRange : world_.width, engaged);
}

bool Autopilot::facesThorns(int way) const {
    const auto thorns = [&](const Unit& foe) { return foe.role == Role::Snare && hero().directionTo(foe) == way; };
    return world_.roster.nearest(Side::Enemy, hero().place.x, hero().speed() * kJumpLead + kSearchStride, thorns);
}

bool Autopilot::canCatch(const Bird& bird, int way) const {
    // Compares where both will be at the top of the jump. A bird at 600 with speed -200 will be at
    // 530, within 55 of a hero standing at 500.
    const float heroThen = hero().place.x + float(way) * hero().speed() * kJumpLead;
    return !bird.hit && std::abs(bird.place.x + bird.speed * kJumpLead - heroThen) < Birds::kReach / 2;
}

void Autopilot::askForHelp() {
    nextRequest_ = kRequestInterval;
    const auto foeWithin = [&](float range) {
        return world_.roster.nearest(Side::Enemy, hero().place.x, range, fights);
    };
    world_.tell(Event::Kind::WantsTroop);
    if (foeWithin(kSkillRange) && dangers_.empty())
        world_.tell(Event::Kind::WantsSkill);
    if (foeWithin(kStrikeRange))
        world_.tell(Event::Kind::WantsStrike);
}

} // namespace tarnvale::battle
