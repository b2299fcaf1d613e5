/*
 * Builds a figure from its description and turns it into a skeleton document, a sheet and the
 * sheet's listing. The constructor first gathers the variants that each slot needs, then has
 * `dress` make the vector drawings for every skin, feeding the key as it goes. Dearer work waits:
 * `document` compiles the skeleton once, `skeleton` parses it for posing, and `bake` copies it,
 * rasterises the frames and fills in their rectangles. After construction only the `Memo` members
 * take in new results.
 */
#include "bake/figures/Figure.h"

#include "CodeDigest.h"
#include "bake/figures/Choreographer.h"
#include "bake/figures/Springs.h"
#include "bake/image/Png.h"
#include "bake/image/Sheet.h"
#include "bake/schema/Schema.h"
#include "bake/svg/Rasterise.h"

#include <nlohmann/json.hpp>

namespace bake {

using engine::Error;
using engine::Json;
using schema::within;

// `key_` reads the member `description_`, since the parameter has been moved from by then; this
// needs `description_` to stay declared before `key_`.
Figure::Figure(Description description, const Wardrobe& wardrobe)
    : description_(std::move(description)), key_(Key::of(kCodeDigest, rasteriserVersion(), description_.json->dump())) {
    for (const auto& [name, slot] : description_["slots"].items()) {
        if (!description_["bones"].contains(slot["bone"]))
            throw Error("slots: {}: there is no bone {}", name, slot["bone"].dump());
        variants_[name] = {kPlainVariant};
    }
    // A key's second element is the variant to show, and null asks for none. Collecting them
    // before any skin is dressed lets `dress` draw all that the animations can call for.
    for (const auto& [name, animation] : description_["animations"].get_ref<const Json::object_t&>())
        within(name, [this, &written = animation] {
            for (const auto& [target, keys] : written.value("show", Json::object_t{}))
                for (const std::string& slot : Choreographer::slotsCalled(description_, target))
                    for (const Json& key : keys)
                        if (!key.at(1).is_null())
                            variants_[slot].insert(key[1].get<std::string>());
        });
    for (const auto& [name, skin] : description_["skins"].items())
        dress(name, Outfit(description_, skin, wardrobe));
    if (drawings_.empty())
        throw Error("none of its slots has a piece");
}

// Each skin is asked for every variant of every slot. A slot without a drawing gets no entry in
// the skin, which is how `document` can tell the slots that are worn.
void Figure::dress(const std::string& skin, const Outfit& outfit) {
    auto& slots = skins_[skin];
    for (const auto& entry : variants_)
        for (const std::string& variant : entry.second) {
            const std::string& slot = entry.first;
            if (!outfit.knows(variant))
                throw Error("{}: no piece has the variant \"{}\"", slot, variant);
            if (auto drawing = within(slot, [&] { return outfit.drawing(slot, variant); }))
                slots[slot][variant] = addDrawing(fmt::format("{}/{}.{}", skin, slot, variant), std::move(drawing));
        }
}

// The two arms, or the same boot in two skins, share one frame.
std::string Figure::addDrawing(std::string name, std::unique_ptr<Drawing> drawing) {
    // The key takes in name and markup before the search for a twin, so a drawing that ends up
    // sharing a frame still counts.
    key_.add(name).add(drawing->markup());
    for (const auto& [known, other] : drawings_)
        if (other->markup() == drawing->markup())
            return known;
    drawings_[name] = std::move(drawing);
    return name;
}

std::shared_ptr<const engine::SkeletonData> Figure::skeleton() const {
    return skeleton_.get(
        "", [this] { return std::make_shared<const engine::SkeletonData>(engine::SkeletonData::parse(document())); });
}

// The lambda hands out a pointer so that the image is not copied on its way through `within`.
const Drawing::Raster& Figure::raster(const std::string& frame, float density) const {
    return *within(frame, [&] { return &drawings_.at(frame)->raster(density); });
}

Contents Figure::bake() const {
    const float density = description_.json->value("density", 2.0f);
    // A copy, since the shared document has to keep its zero rectangles.
    Json skeleton = document();
    std::map<std::string, Frame> frames;
    for (Json& skin : skeleton["skins"])
        for (Json& slot : skin["slots"])
            for (Json& picture : slot) {
                const auto& [image, rect] = raster(picture["frame"], density);
                picture["rect"] = {rect.x, rect.y, rect.width, rect.height};
                // Frames are keyed by name, so a drawing that several slots share is packed once,
                // while each picture still gets its own `rect`.
                frames[picture["frame"]] = {.image = image, .fullWidth = image.width, .fullHeight = image.height};
            }
    const Sheet sheet = Sheet::pack(frames);
    return {engine::encodeDocument(skeleton), encodePng(sheet.image), sheet.describe(frames)};
}

const Json& Figure::document() const {
    return *document_.get("", [this] {
        Json skeleton{{"bones", compileBones()}, {"animations", Json::object()}};
        std::set<std::string> worn;
        for (const auto& [name, slots] : skins_) {
            Json& skin = skeleton["skins"].emplace_back(Json{{"name", name}, {"slots", Json::object()}});
            for (const auto& [slot, frames] : slots) {
                worn.insert(slot);
                for (const auto& [variant, frame] : frames)
                    skin["slots"][slot][variant] = {{"frame", frame}, {"rect", {0, 0, 0, 0}}};
            }
        }
        // The set yields the slots by name and the stable sort keeps that order among equal `z`,
        // so one description gives one drawing order.
        std::vector<std::string> slots(worn.begin(), worn.end());
        std::ranges::stable_sort(slots, {},
                                 [this](const auto& slot) -> float { return description_["slots"][slot]["z"]; });
        skeleton["slots"] = compileSlots(slots);

        const Choreographer choreographer(description_, slots);
        for (const auto& entry : description_["animations"].items())
            skeleton["animations"][entry.key()] = within(
                entry.key(), [&] { return choreographer.compile(Choreographer::resolve(description_, entry.key())); });
        // This works on the compiled skeleton, so it comes after the bones, slots and animations
        // are in place.
        addSprings(description_, skeleton);
        return std::make_shared<const Json>(std::move(skeleton));
    });
}

// Lists every parent before its children by taking, again and again, the first waiting bone whose
// parent is placed. With `arm` hanging from `torso`, `arm` comes first by name but has to wait:
// the first pass places `torso`, the second `arm`.
Json Figure::compileBones() const {
    Json list = Json::array();
    std::set<std::string> placed;
    Json::object_t waiting = description_["bones"];
    while (!waiting.empty()) {
        const auto ready = std::ranges::find_if(waiting, [&](const auto& bone) {
            return !bone.second.contains("parent") || placed.contains(bone.second["parent"]);
        });
        // Each bone still waiting has a parent that is not placed. If that parent is not waiting
        // either, it does not exist; if all the parents are waiting, some of the bones form a
        // loop.
        if (ready == waiting.end()) {
            const auto orphan = std::ranges::find_if(
                waiting, [&](const auto& bone) { return !waiting.contains(bone.second["parent"]); });
            if (orphan == waiting.end())
                throw Error("bones: {} hangs from a bone that is its own ancestor", waiting.begin()->first);
            throw Error("bones: {}: there is no bone {}", orphan->first, orphan->second["parent"].dump());
        }
        const auto& [name, bone] = *ready;
        // y counts down in the description and up in the skeleton: (10, 20) with a unit of 0.5
        // becomes (5, -10).
        const engine::Vec2 at = bone.value("at", engine::Vec2{}) * description_.unit();
        const engine::Vec2 scale = scaleIn(bone);
        list.push_back({{"name", name},
                        {"pos", {at.x, -at.y}},
                        {"rotation", bone.value("rotation", 0.0f)},
                        {"scale", {scale.x, scale.y}}});
        if (bone.contains("parent"))
            list.back()["parent"] = bone["parent"];
        placed.insert(name);
        // `name` and `bone` refer into this entry, so it is erased only after their last use.
        waiting.erase(ready);
    }
    return list;
}

Json Figure::compileSlots(const std::vector<std::string>& slots) const {
    Json list = Json::array();
    for (const std::string& name : slots) {
        const Json& slot = description_["slots"][name];
        // `variants_.at` finds every name, because the worn slots come from `variants_` in the
        // first place. A hidden slot has a null `show` but still lists its attachments.
        list.push_back({{"name", name},
                        {"bone", slot["bone"]},
                        {"attachments", variants_.at(name)},
                        {"show", slot.value("hidden", false) ? Json() : Json(kPlainVariant)},
                        {"color", slot.value("color", "#ffffff")},
                        {"additive", slot.value("additive", false)}});
    }
    return list;
}

} // namespace bake
