/*
 * Looks up when an animation's events come, and writes its keyed values for a given moment into
 * poses that the caller has prepared.
 */
#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace engine {

std::optional<Seconds> SkeletonAnimation::eventTime(std::string_view event) const {
    const auto found = std::ranges::find(events, event, &Event::name);
    return found == events.end() ? std::nullopt : std::optional(found->time);
}

// A pose keeps what it held wherever a track has no keys or has not reached its first, so the
// caller must fill in rest values beforehand. The spans must cover every bone and slot index in
// the keys.
void SkeletonAnimation::apply(Seconds time, std::span<BonePose> bonePoses, std::span<SlotPose> slotPoses) const {
    const auto now = float(time.count());
    for (const BoneKeys& keys : bones) {
        BonePose& pose = bonePoses[keys.bone];
        keys.move.blend(now, pose.move);
        keys.rotation.blend(now, pose.rotation);
        keys.scale.blend(now, pose.scale);
    }
    for (const SlotKeys& keys : slots) {
        SlotPose& pose = slotPoses[keys.slot];
        keys.attachment.step(now, pose.attachment);
        keys.color.blend(now, pose.color);
        keys.order.step(now, pose.order);
    }
}

} // namespace engine
