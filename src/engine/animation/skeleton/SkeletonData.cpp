/*
 * Turns a skeleton document into `SkeletonData`, replacing the names in it with indices so that
 * playing needs no lookups. `parse` reads bones, slots, skins and animations in that order,
 * because each kind refers to the ones before it. A name that cannot be resolved throws, which is
 * why the player can use the indices unchecked.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The first of several equal names wins. The pointer leads into the list itself and lasts only
// until the list grows.
template <class T>
const T* findNamed(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

template <class T>
std::size_t indexOf(const std::vector<T>& list, const std::string& name, std::string_view kind) {
    if (const T* found = findNamed(list, name))
        return std::size_t(found - list.data());
    throw Error("there is no {} \"{}\"", kind, name);
}

/// Where `name` is in `names`, to which it is added if need be.
std::size_t intern(std::vector<std::string>& names, const std::string& name) {
    // A name that is not found gives the index one past the end, which is just where it is then
    // added: with two names present, a third gets 2.
    const auto index = std::size_t(std::ranges::find(names, name) - names.begin());
    if (index == names.size())
        names.push_back(name);
    return index;
}

const Json::object_t& membersOf(const Json& json, const char* key) {
    static const Json::object_t kNone;
    return json.contains(key) ? json.at(key).get_ref<const Json::object_t&>() : kNone;
}

// Null is the document's way of showing nothing; a name the slot does not know is an error.
int attachmentOf(const SkeletonData::Slot& slot, const Json& name) {
    if (name.is_null())
        return SlotPose::kNothing;
    const auto found = std::ranges::find(slot.attachments, name.get<std::string>());
    if (found == slot.attachments.end())
        throw Error("the slot \"{}\" has no attachment {}", slot.name, name.dump());
    return int(found - slot.attachments.begin());
}

template <class T, class Read>
void readKeys(const Json& tracks, const char* track, Keys<T>& into, Read read) {
    for (const Json& key : tracks.value(track, Json::array())) {
        const float time = key.at(0);
        // The first key may not lie before 0, nor any other before its predecessor. Equal times
        // pass, and the later key then takes over at once. Written as a negated `>=`, the test
        // would turn away NaN too.
        if (!(time >= (into.keys.empty() ? 0 : into.keys.back().time)))
            throw Error("the key {} is out of order", key.dump());
        into.keys.push_back({time, read(key.at(1)), key.size() > 2 ? parseEase(key[2].get<std::string>()) : Ease{}});
    }
}

template <class T>
void readKeys(const Json& tracks, const char* track, Keys<T>& into) {
    readKeys(tracks, track, into, [](const Json& value) { return value.get<T>(); });
}

void readBone(SkeletonData& data, const Json& json) {
    SkeletonData::Bone bone{.name = json.at("name"),
                            .position = json.value("pos", Vec2{}),
                            .rotation = json.value("rotation", 0.0f),
                            .scale = json.value("scale", Vec2{1, 1})};
    // Only bones already read are searched, so a parent always comes before its children and no
    // bone can be its own ancestor. The player relies on this to place all bones in one pass.
    if (json.contains("parent"))
        bone.parent = indexOf(data.bones, json["parent"], "earlier bone");
    data.bones.push_back(std::move(bone));
}

void readSlot(SkeletonData& data, const Json& json) {
    SkeletonData::Slot slot{.name = json.at("name"),
                            .bone = indexOf(data.bones, json.at("bone"), "bone"),
                            .attachments = json.at("attachments"),
                            .additive = json.value("additive", false)};
    // This needs the slot's attachments to be filled in already. Without `show` the slot rests
    // empty, and its order is its place in the document, so slots are drawn as listed unless an
    // animation says otherwise.
    slot.rest = {attachmentOf(slot, json.value("show", Json())), json.value("color", kWhite), float(data.slots.size())};
    data.slots.push_back(std::move(slot));
}

void readSkin(SkeletonData& data, const Json& json) {
    SkeletonData::Skin skin{.name = json.at("name")};
    // Every slot gets an entry for each of its attachments, empty until a picture is read. The
    // player can thus index any skin by slot and attachment, even one that leaves pictures out.
    for (const SkeletonData::Slot& slot : data.slots)
        skin.pictures.emplace_back(slot.attachments.size());
    for (const auto& [slotName, pictures] : membersOf(json, "slots")) {
        const std::size_t slot = indexOf(data.slots, slotName, "slot");
        // The name is a string here, never null, so `attachmentOf` finds it or throws and cannot
        // give -1 as an index. Attachments that use the same frame share one entry in `frames`.
        for (const auto& [name, picture] : pictures.get_ref<const Json::object_t&>())
            skin.pictures[slot][std::size_t(attachmentOf(data.slots[slot], name))] = {
                intern(data.frames, picture.at("frame")), picture.at("rect").get<Rect>()};
    }
    data.skins.push_back(std::move(skin));
}

SkeletonAnimation readAnimation(const SkeletonData& data, const std::string& name, const Json& json) {
    // Anything shorter would loop many times in one frame.
    constexpr Seconds kShortest = 0.01s;
    SkeletonAnimation animation{.name = name, .duration = Seconds(json.at("duration").get<double>())};
    // The negated comparison refuses NaN along with short durations. An infinite one would pass
    // it, hence the second test.
    if (!(animation.duration >= kShortest) || !std::isfinite(animation.duration.count()))
        throw Error("the animation \"{}\" has no usable duration", name);

    for (const auto& [bone, tracks] : membersOf(json, "bones")) {
        auto& keys = animation.bones.emplace_back();
        keys.bone = indexOf(data.bones, bone, "bone");
        readKeys(tracks, "move", keys.move);
        readKeys(tracks, "rotation", keys.rotation);
        readKeys(tracks, "scale", keys.scale);
    }
    for (const auto& [slot, tracks] : membersOf(json, "slots")) {
        auto& keys = animation.slots.emplace_back();
        // The slot has to be known before its `show` keys are read, since their names are looked
        // up among that slot's attachments.
        keys.slot = indexOf(data.slots, slot, "slot");
        readKeys(tracks, "show", keys.attachment,
                 [&](const Json& shown) { return attachmentOf(data.slots[keys.slot], shown); });
        readKeys(tracks, "color", keys.color);
        readKeys(tracks, "order", keys.order);
    }
    Seconds earliest{};
    for (const Json& event : json.value("events", Json::array())) {
        const Seconds time(event.at(0).get<double>());
        // The player walks the events once, front to back, and would deliver unsorted ones late.
        // An event exactly at the end is allowed and comes just before the completion.
        if (!(time >= earliest && time <= animation.duration))
            throw Error("the event {} is out of order or outside its animation", event.dump());
        animation.events.push_back({time, event.at(1)});
        earliest = time;
    }
    return animation;
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view base) {
    auto data = std::make_shared<SkeletonData>();
    readDocument(std::string(base) + ".skel", [&](const Json& document) { *data = parse(document); });
    return data;
}

SkeletonData SkeletonData::parse(const Json& document) {
    SkeletonData data;
    for (const Json& bone : document.at("bones"))
        readBone(data, bone);
    for (const Json& slot : document.at("slots"))
        readSlot(data, slot);
    for (const Json& skin : document.at("skins"))
        readSkin(data, skin);
    // The player starts out wearing the first skin, so there must be one.
    if (data.skins.empty())
        throw Error("there is no skin");
    for (const auto& [name, animation] : membersOf(document, "animations"))
        data.animations.push_back(readAnimation(data, name, animation));
    return data;
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    return findNamed(animations, name);
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    return findNamed(skins, name);
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    // The pointer leads into `bones`, so its distance from the start is the index.
    const Bone* bone = findNamed(bones, name);
    return bone ? std::optional(std::size_t(bone - bones.data())) : std::nullopt;
}

} // namespace engine
