/*
 * Simulates a weight on a damped spring at the tip of a bone and turns its lag behind the pose
 * into rotation keys. `addSprings` samples where an animation takes the bone, then `swing` runs
 * the weight after those places and returns an angle for each, which is added to the bone's own
 * rotation. The skeleton is parsed once, before anything is written, so a bone is sampled without
 * the swing of the springs handled before it.
 */
#include "bake/figures/Springs.h"

#include "bake/figures/Choreographer.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include <nlohmann/json.hpp>

#include <numbers>

namespace bake {
namespace {

using engine::Json;
using engine::Seconds;
using engine::Transform;
using engine::Vec2;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kKeysPerSecond = 24;
constexpr int kStepsPerKey = 8;
constexpr float kDampingRatio = 0.35f;
/// How far a full wind blows a tip back, as a share of its distance from the joint.
constexpr float kWindShare = 0.22f;
constexpr float kFlutterPeriod = 1.4f;
/// An animation that does not loop comes to rest over its last moments, since its last pose is held.
constexpr float kSettling = 0.2f;

/// A weight on a spring at the tip of a bone; the bone turns to point at it.
struct Spring {
    Vec2 tip;
    float limit = 0;
    float flutter = 0;
    float rate = 0; ///< Swings a second.
};

// With y up, from (0, 1) to (1, 0) gives 90; the division turns radians into degrees.
float clockwiseAngle(Vec2 from, Vec2 to) {
    return std::atan2(from.y * to.x - from.x * to.y, from.x * to.x + from.y * to.y) / engine::radians(1);
}

/// The swing in degrees at each of the evenly spaced `places` that the animation gives the bone.
std::vector<float> swing(const Spring& spring, const std::vector<Transform>& places, float duration, bool loops,
                         float wind) {
    const auto intervals = float(places.size() - 1);
    const float step = duration / intervals / kStepsPerKey;
    const float pace = spring.rate * kTurn;
    // A whole number of flutters brings the sine back to where it began, so a loop has no jump: 3
    // seconds make 2, or 4 in wind.
    const float flutters = std::max(1.0f, std::round(duration / kFlutterPeriod)) * (wind != 0 ? 2 : 1);
    const auto target = [&](std::size_t key) {
        return places[key] * spring.tip - Vec2(wind * kWindShare * spring.tip.length(), 0);
    };

    std::vector<float> angles(places.size());
    Vec2 weight = target(0);
    Vec2 velocity;
    // A loop is run until it repeats itself.
    for (int pass = 0; pass < (loops ? 4 : 1); ++pass)
        for (std::size_t key = 1; key < places.size(); ++key) {
            for (int part = 1; part <= kStepsPerKey; ++part) {
                const Vec2 pull = mix(target(key - 1), target(key), float(part) / kStepsPerKey) - weight;
                // The new velocity moves the weight in the same step, which keeps the swing from
                // gaining energy as it would with the old one.
                velocity += (pull * (pace * pace) - velocity * (2 * kDampingRatio * pace)) * step;
                weight += velocity * step;
            }
            const float share = float(key) / intervals;
            const float lag = clockwiseAngle(places[key].direction(spring.tip), weight - places[key].origin);
            // Bends the lag softly towards the limit: with a limit of 30, a lag of 30 gives about
            // 23 and one of 90 just under 30. The flutter comes on top, so the sum may pass the
            // limit; the tip's x shifts its phase.
            angles[key] = spring.limit * std::tanh(lag / spring.limit) +
                          spring.flutter * std::sin(share * flutters * kTurn + spring.tip.x);
            // With 0.1 seconds left the swing is halved, and at the last key it is zero.
            if (!loops)
                angles[key] *= std::min(1.0f, (1 - share) * duration / kSettling);
        }
    // The keys above start at 1. For a loop this closes the seam; otherwise the last angle is
    // zero, so the first pose is left as it was.
    angles.front() = angles.back();
    return angles;
}

} // namespace

void addSprings(const Description& figure, Json& skeleton) {
    const auto data = std::make_shared<const engine::SkeletonData>(engine::SkeletonData::parse(skeleton));
    engine::SkeletonPlayer player(data);
    for (const auto& [bone, settings] : figure["bones"].items()) {
        if (!settings.contains("spring"))
            continue;
        const Json& written = settings["spring"];
        const Spring spring{written["tip"].get<Vec2>() * Vec2(1, -1) * figure.unit(),
                            std::max(written.value("limit", 30.0f), 0.1f), written.value("flutter", 3.5f),
                            written.value("rate", 2.4f)};
        const std::size_t index = *data->findBone(bone);

        for (const engine::SkeletonAnimation& animation : data->animations) {
            if (animation.bones.empty())
                continue;
            const auto duration = float(animation.duration.count());
            // Rounds up, so that keys are at most 1/24 second apart and the last falls on the end:
            // 0.51 seconds give 13 intervals.
            const int intervals = int(std::ceil(duration * kKeysPerSecond));
            std::vector<Transform> places;
            player.setAnimation(animation.name);
            for (int key = 0; key <= intervals; ++key) {
                player.seek(animation.duration * key / intervals);
                places.push_back(player.boneTransform(bone));
            }

            const Json script = Choreographer::resolve(figure, animation.name);
            const auto angles =
                swing(spring, places, duration, script.value("loop", false), script.value("wind", 0.0f));
            const auto posed = std::ranges::find(animation.bones, index, &engine::SkeletonAnimation::BoneKeys::bone);
            // Replaces the bone's rotation keys. The old ones are still read below from `data`,
            // which this does not touch.
            Json& keys = skeleton["animations"][animation.name]["bones"][bone]["rotation"] = Json::array();
            for (int key = 0; key <= intervals; ++key) {
                const float time = duration * float(key) / float(intervals);
                float rotation = 0;
                if (posed != animation.bones.end())
                    posed->rotation.blend(time, rotation);
                keys.push_back({time, rotation + angles[std::size_t(key)]});
            }
        }
    }
}

} // namespace bake
