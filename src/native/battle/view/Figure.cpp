/*
 * Maps a unit's state to one pose, starts the matching animation when the pose changes, and then
 * sets the playing speed. `strike` records where the animation connects and how long it is, and
 * `chooseRate` relies on both, so the pose is settled before the rate. The flash fades separately,
 * frame by frame.
 */
#include "native/battle/view/Figure.h"

namespace tarnvale::battle {
namespace {

using namespace engine;

constexpr Seconds kCrossFade = 0.07s;
constexpr float kFlash = 0.75f;
constexpr float kBossFlash = 0.35f;
constexpr float kFlashFading = 6; ///< a second
/// The speed that a walk is drawn for.
constexpr float kStrollingSpeed = 135;
/// Where an animation without a "hit" event is taken to connect.
constexpr double kUsualImpact = 0.45;
/// A long recovery is spent standing, not following through in slow motion.
constexpr double kSlowestFollowThrough = 0.7;

} // namespace

void Figure::onCreate() {
    everyFrame([this](Seconds elapsed) {
        // Shown before it is dimmed, so a new flash gets one frame at full strength. From 0.75 it
        // is gone in 0.125 s.
        setFlash(flash_);
        flash_ = std::max(0.f, flash_ - kFlashFading * float(elapsed.count()));
    });
}

// A boss is hit all the time, and would be white all the time.
void Figure::flash() {
    flash_ = unit_.role == Role::Boss ? kBossFlash : kFlash;
}

void Figure::follow(bool cheering) {
    const Pose pose = choosePose(cheering);
    // Two attacks in a row share the same pose; the serial tells them apart and restarts the
    // animation.
    if (pose != pose_ || (pose == Pose::Performing && unit_.performance.serial != performance_))
        strike(pose);
    rate_ = unit_.statuses.has(Status::Frozen) ? 0 : chooseRate();
    setTimeScale(rate_);
}

// The order is the priority: death overrides everything, and a unit that is performing keeps its
// attack animation even if it is also helpless.
Figure::Pose Figure::choosePose(bool cheering) const {
    if (unit_.life == 0)
        return Pose::Dying;
    if (unit_.performing())
        return Pose::Performing;
    if (unit_.helpless())
        return Pose::Reeling;
    if (unit_.body.driveTime > 0)
        return Pose::Dashing;
    if (unit_.airborne() && !unit_.style().flies)
        return Pose::Jumping;
    // A withdrawn enemy walks even while its body has no walking speed.
    if (unit_.body.walk != 0 || (unit_.withdrawn && unit_.side == Side::Enemy))
        return Pose::Walking;
    return cheering ? Pose::Cheering : Pose::Waiting;
}

void Figure::strike(Pose pose) {
    pose_ = pose;
    const auto play = [this](std::string_view name, bool loop) {
        setAnimation(name, {.loop = loop, .fade = kCrossFade});
    };
    switch (pose) {
    case Pose::None:
    case Pose::Waiting: return play("wait", true);
    case Pose::Walking: return play("walk", true);
    case Pose::Jumping: return play(either("jump", "wait"), false);
    case Pose::Dashing: return play(either("dash", "walk"), false);
    case Pose::Reeling: return play("hit", false);
    case Pose::Dying: return play("die", false);
    case Pose::Cheering: return play(either("victory", "wait"), true);
    case Pose::Performing: break;
    }
    const std::string_view name = either(unit_.performance.move->animation, "attack");
    play(name, false);
    performance_ = unit_.performance.serial;
    length_ = duration(name);
    impact_ = eventTime(name, "hit").value_or(length_ * kUsualImpact);
}

double Figure::chooseRate() const {
    // At 135 the walk plays at its own speed; at 270 the ratio of 2 is cut to 1.8. The hero's walk
    // is not adjusted.
    if (pose_ == Pose::Walking && unit_.role != Role::Hero)
        return std::clamp(std::abs(unit_.body.walk) / kStrollingSpeed, 0.7f, 1.8f);
    if (pose_ != Pose::Performing)
        return 1;
    const Performance& performance = unit_.performance;
    // Until release, the stretch up to the impact is fitted to the wind-up: an impact at 0.4 s and
    // a release at 0.2 s play at double speed.
    if (!performance.released())
        return impact_.count() / performance.release;
    // The rest is fitted to the recovery, but no slower than 0.7: 0.6 s of animation over 1.2 s
    // would need 0.5, so it ends early.
    return std::max((length_ - impact_).count() / (performance.length - performance.release), kSlowestFollowThrough);
}

std::string_view Figure::either(std::string_view wanted, std::string_view usual) const {
    return hasAnimation(wanted) ? wanted : usual;
}

} // namespace tarnvale::battle
