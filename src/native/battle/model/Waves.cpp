#include "native/battle/model/Waves.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

/// How far apart the members of a wave march in.
constexpr float kFileSpacing = 75;
constexpr float kLongestInterval = 0.8f;
/// The next wave comes when the last is down to its stragglers, or when its patience ends.
constexpr int kStragglers = 1;
constexpr float kPatience = 16;
constexpr int kCrowded = 14;

constexpr float kAhead = 950;
constexpr float kBehind = 520;
constexpr Span kDropZone{-250, 450};
constexpr float kDropHeight = 620;
constexpr float kDropTime = 0.9f;

/// Where the waves are the task they follow closely; where they only hinder it, they leave time to get on with it.
float shortestGapFor(Goal goal) {
    switch (goal) {
    case Goal::Rout:
    case Goal::Hunt: return 3;
    case Goal::Hold: return 6;
    case Goal::Bosses: return 13;
    default: return 9;
    }
}

} // namespace

void Waves::begin(std::span<const Wave> waves, Goal goal) {
    waves_ = waves;
    repeat_ = goal != Goal::Rout;
    shortestGap_ = shortestGapFor(goal);
    mustered_ = 0;
    waiting_.clear();
}

void Waves::step() {
    sinceLast_ += kStep;
    if (waiting_.empty() && nextIsDue())
        muster(waves_[mustered_++ % waves_.size()]);
    if (countDown(nextRecruit_) && !waiting_.empty()) {
        sendIn(waiting_.front());
        nextRecruit_ = std::min(kFileSpacing / waiting_.front().fighter->attributes.speed, kLongestInterval);
        waiting_.pop_front();
    }
}

float Waves::entranceOf(Entry entry) {
    const float hero = world_.hero->place.x;
    const Span ground = world_.ground;
    switch (entry) {
    // The enemy's gate lets them out from a little way behind it.
    case Entry::Ahead: return std::min(hero + kAhead, ground.right + Roster::kWidest);
    case Entry::Behind: return std::max(hero - kBehind, ground.left);
    case Entry::Above: break;
    }
    return std::clamp(hero + world_.dice.between(kDropZone.left, kDropZone.right), ground.left, ground.right);
}

bool Waves::nextIsDue() const {
    if (waves_.empty() || (!repeat_ && mustered_ == waves_.size()))
        return false;
    if (mustered_ == 0)
        return true;
    if (sinceLast_ < shortestGap_)
        return false;
    const int soldiers = world_.roster.count(Side::Enemy, Role::Soldier);
    return soldiers <= kStragglers || (sinceLast_ > kPatience && soldiers < kCrowded);
}

void Waves::muster(const Wave& wave) {
    sinceLast_ = 0;
    for (const Squad& squad : wave.squads)
        waiting_.insert(waiting_.end(), std::size_t(squad.count), {&squad.fighter, &wave});
}

void Waves::sendIn(Recruit recruit) {
    const Entry entry = recruit.wave->entry;
    Unit& unit = world_.bringOn(*recruit.fighter, Side::Enemy, Role::Soldier, entranceOf(entry));
    unit.raiding = recruit.wave->raids;
    unit.facing = unit.directionTo(*world_.hero);
    if (entry == Entry::Above) {
        unit.before.height = unit.place.height = kDropHeight;
        unit.stagger = kDropTime;
    }
}

} // namespace tarnvale::battle
