/*
 * Compiles an animation in stages. Poses are laid over one another until each bone has a
 * placement, and these become keys of rotation, move and scale; tracks written for single bones
 * then replace theirs, and slot tracks are added beside them. Only after that are the times scaled
 * and the duration found, since both need all the keys in place. A key is a list with its time
 * first and its value second, and whatever follows is carried along.
 */
#include "bake/figures/Choreographer.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Error;
using engine::Json;

/// Deeper than this, a pose or an animation can only be like itself.
constexpr int kMaxLikeness = 16;
constexpr char kStance[] = "stance";

/// Calls `visit` with every list of keys in a compiled animation.
template <class Visit>
void forEachTrack(Json& animation, Visit visit) {
    for (const char* kind : {"bones", "slots"})
        for (Json& tracks : animation[kind])
            for (Json& keys : tracks)
                visit(keys);
    // Events have their time first too, so they are scaled with the rest and can extend the
    // duration.
    visit(animation["events"]);
}

// Runs after the duration is found, so that a track at rest still counts towards it. A track goes
// only if all its keys are at rest, and the bone keeps its entry even when nothing is left in it.
void dropTracksAtRest(Json& bones) {
    const Json rest{{"move", {0, 0}}, {"rotation", 0}, {"scale", {1, 1}}};
    for (Json& tracks : bones)
        for (const auto& entry : rest.items())
            if (std::ranges::all_of(tracks[entry.key()], [&](const Json& key) { return key[1] == entry.value(); }))
                tracks.erase(entry.key());
}

} // namespace

Json Choreographer::resolve(const Description& figure, const std::string& name, int depth) {
    if (!figure["animations"].contains(name))
        throw Error("there is no animation \"{}\"", name);
    if (depth > kMaxLikeness)
        throw Error("the animation \"{}\" is like itself", name);
    const Json& own = figure["animations"].at(name);
    Json whole = own.contains("like") ? resolve(figure, own["like"], depth + 1) : Json::object();
    // The patch goes through objects key by key but replaces lists whole, so an animation's own
    // `keys` displace the inherited ones, and a null removes an inherited entry.
    whole.merge_patch(own);
    return whole;
}

std::vector<std::string> Choreographer::slotsCalled(const Description& figure, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& [slot, settings] : figure["slots"].items())
        if (slot == name || settings.value("group", "") == name)
            found.push_back(slot);
    if (found.empty())
        throw Error("there is no slot or group \"{}\"", name);
    return found;
}

Json Choreographer::compile(const Json& animation) const {
    Json result{{"bones", Json::object()}, {"slots", Json::object()}};
    result["events"] = animation.value("events", Json::array());
    addPoses(animation.value("keys", Json::array()), result["bones"]);
    for (const auto& [bone, keys] : animation.value("tracks", Json::object_t{})) {
        // These keys stand instead of the bone's keys from the poses, not on top of them, and get
        // no default easing.
        result["bones"].erase(bone);
        for (const Json& key : keys)
            addKey(result["bones"], bone, key, Placement::parse(key.at(1)));
    }
    addSlotTracks(animation, result["slots"]);

    // At speed 2, a key at 1.0 moves to 0.5 and a written duration of 3 becomes 1.5.
    const double speed = animation.value("speed", 1.0);
    double end = 0;
    forEachTrack(result, [&](Json& keys) {
        for (Json& key : keys) {
            key[0] = key.at(0).get<double>() / speed;
            end = std::max(end, key[0].get<double>());
        }
    });
    result["duration"] = animation.contains("duration") ? animation["duration"].get<double>() / speed : end;
    dropTracksAtRest(result["bones"]);
    return result;
}

Choreographer::Placement Choreographer::Placement::parse(const Json& value) {
    if (value.is_number())
        return {.rotation = value};
    if (!value.is_array() || value.size() < 3 || value.size() > 5)
        throw Error("{} is not a rotation, nor [rotation, x, y] with up to two scales after it", value.dump());
    const auto numbers = value.get<std::vector<float>>();
    // In [10, 4, 0, 2] the last number is also the fourth, so both axes are scaled by 2; a fifth
    // number gives y a scale of its own.
    return {numbers[0],
            {numbers[1], numbers[2]},
            numbers.size() > 3 ? engine::Vec2(numbers[3], numbers.back()) : engine::Vec2(1, 1)};
}

void Choreographer::layOver(Pose& pose, const Json& written, int depth) const {
    if (depth > kMaxLikeness)
        throw Error("the pose {} is like itself", written.dump());
    if (written.is_string()) {
        if (!figure_["poses"].contains(written))
            throw Error("there is no pose {}", written.dump());
        return layOver(pose, figure_["poses"].at(written.get<std::string>()), depth + 1);
    }
    // Bases go first, in the order written, so that the pose's own bones have the last word.
    for (const std::string& base : namesIn(written.value("like", Json())))
        layOver(pose, base, depth + 1);
    const bool relative = written.value("relative", false);
    for (const auto& [bone, value] : written.items()) {
        if (bone == "like" || bone == "relative")
            continue;
        boneCalled(bone);
        const Placement change = Placement::parse(value);
        // Unless the pose is relative, a placement is replaced whole: a bare rotation also puts
        // the move back to 0 and the scale to 1. In a relative pose, 5 over a rotation of 10 gives
        // 15, and scales multiply.
        const Placement base = relative ? pose[bone] : Placement{};
        pose[bone] = {base.rotation + change.rotation, base.move + change.move, base.scale * change.scale};
    }
}

// Every bone gets a key at every pose, so that all of them arrive together.
void Choreographer::addPoses(const Json& keys, Json& bones) const {
    for (Json key : keys) {
        Pose pose;
        for (const auto& [bone, unused] : figure_["bones"].items())
            pose[bone] = {};
        // The stance lies under every pose, so a pose need only name the bones that leave it.
        if (figure_["poses"].contains(kStance))
            layOver(pose, kStance, 0);
        layOver(pose, key.at(1), 0);
        if (key.size() < 3)
            key.push_back("sineInOut");
        // The loop changes copies, because `inheritedRotation` must go on reading rotations as
        // written. A free bone at 0, under a parent at 30 and a grandparent at 10 that are not
        // free, gets -40, which cancels their turns.
        for (auto [bone, place] : pose) {
            if (boneCalled(bone).value("free", false))
                place.rotation -= inheritedRotation(pose, bone);
            addKey(bones, bone, key, place);
        }
    }
}

void Choreographer::addKey(Json& bones, const std::string& bone, const Json& key, const Placement& place) const {
    // With a unit of 0.5 and a travel of 1, a move of (10, 4) on the canvas is stored as (5, -2),
    // with y turned over.
    const engine::Vec2 move = place.move * (figure_.unit() * boneCalled(bone).value("travel", 1.0f));
    const auto add = [&](const char* track, Json value) {
        Json& added = bones[bone][track].emplace_back(key);
        added[1] = std::move(value);
    };
    add("rotation", place.rotation);
    add("move", {move.x, -move.y});
    add("scale", {place.scale.x, place.scale.y});
}

void Choreographer::addSlotTracks(const Json& animation, Json& slots) const {
    for (const auto& [written, baked] : {std::pair{"show", "show"}, {"color", "color"}, {"z", "order"}})
        for (auto [name, keys] : animation.value(written, Json::object_t{})) {
            if (std::string_view(written) == "z")
                for (Json& key : keys)
                    key[1] = orderOf(key.at(1));
            // If a slot is reached both by its own name and by its group, the later track replaces
            // the earlier one. Slots with nothing to show are passed over.
            for (const std::string& slot : slotsCalled(figure_, name))
                if (std::ranges::count(slots_, slot))
                    slots[slot][baked] = keys;
        }
}

// The root is left out, so that a figure that tumbles takes its limbs along.
float Choreographer::inheritedRotation(const Pose& pose, const std::string& bone) const {
    const std::string parent = boneCalled(bone).value("parent", "root");
    if (parent == "root")
        return 0;
    // A free parent's written rotation already stands for its whole turn, so the sum stops there.
    return pose.at(parent).rotation + (boneCalled(parent).value("free", false) ? 0 : inheritedRotation(pose, parent));
}

float Choreographer::orderOf(float z) const {
    // With slots at z 0, 10 and 20, a z of 10 gives 2 - 0.5 = 1.5. That lies between places 1 and
    // 2, counted from 0, and so in front of the slot with the same z.
    const auto behind =
        std::ranges::count_if(slots_, [&](const auto& slot) { return figure_["slots"][slot]["z"] <= z; });
    return float(behind) - 0.5f;
}

const Json& Choreographer::boneCalled(const std::string& name) const {
    if (!figure_["bones"].contains(name))
        throw Error("there is no bone \"{}\"", name);
    return figure_["bones"].at(name);
}

} // namespace bake
