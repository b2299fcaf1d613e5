/*
 * Reads a figure's JSON into one merged, checked and completed description. `read` has a `Merger`
 * lay the file over those it extends and gather the drawings beside them, checks the shape of the
 * result, then fills in what was left unsaid. The check comes after the merge, so that an
 * extending file may give only part of a slot or a bone, and before the defaults, whose code takes
 * the types for granted.
 */
#include "bake/figures/Description.h"

#include "bake/core/Problems.h"
#include "bake/schema/Schema.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Error;
using engine::Json;
using namespace schema;

/// The canvas is twice life size, so that whole numbers are fine enough to draw with.
constexpr float kCanvasUnit = 0.5f;

Check objectOf(Keys keys, std::vector<std::string> required = {}) {
    return [keys = std::move(keys), required = std::move(required)](const Json& value) {
        checkObject(value, keys, required);
    };
}

/// An object whose keys are the artist's to choose.
Check eachOf(Check each) {
    return [each = std::move(each)](const Json& value) {
        for (const auto& entry : value.get_ref<const Json::object_t&>())
            within(entry.first, [&] { each(entry.second); });
    };
}

void checkShape(const Json& json) {
    // Poses pass with any value for a bone; the form of a placement is checked when
    // `Choreographer` parses it.
    const Check anything = [](const Json&) {};
    const Check names = singleOr(text, listOf(text));
    const Check point = pairOf(number);
    const Check scale = singleOr(number, point);
    const Check keys = listOf(listOf(anything));
    const Check spring = objectOf(
        {{"tip", point}, {"limit", between(0, 90)}, {"flutter", between(0, 45)}, {"rate", between(0.5, 8)}}, {"tip"});
    const Check bone = objectOf({{"parent", text},
                                 {"at", point},
                                 {"rotation", number},
                                 {"scale", scale},
                                 {"free", boolean},
                                 {"travel", number},
                                 {"spring", spring}});
    const Check slot = objectOf({{"z", number},
                                 {"bone", text},
                                 {"piece", text},
                                 {"group", text},
                                 {"at", point},
                                 {"rotation", number},
                                 {"scale", scale},
                                 {"color", color},
                                 {"ink", boolean},
                                 {"additive", boolean},
                                 {"hidden", boolean}},
                                {"z"});
    const Check animation = objectOf({{"like", text},
                                      {"speed", between(0.1, 10)},
                                      {"duration", between(0.01, 60)},
                                      {"loop", boolean},
                                      {"wind", number},
                                      {"keys", keys},
                                      {"tracks", eachOf(keys)},
                                      {"show", eachOf(keys)},
                                      {"color", eachOf(keys)},
                                      {"z", eachOf(keys)},
                                      {"events", keys}});
    checkObject(json, {{"ids", names},
                       {"portraits", names},
                       {"scale", between(0.1, 4)},
                       {"density", between(0.5, 4)},
                       {"palette", eachOf(color)},
                       {"wear", eachOf(names)},
                       {"skins", eachOf(objectOf({{"palette", eachOf(color)}, {"wear", eachOf(anything)}}))},
                       {"bones", eachOf(bone)},
                       {"slots", eachOf(slot)},
                       {"views", eachOf(objectOf({{"bone", text}, {"box", listOf(number)}}, {"bone", "box"}))},
                       {"poses", eachOf(eachOf(anything))},
                       {"animations", eachOf(animation)}});
}

/// Lays files over one another, each after those it extends and none twice.
struct Merger {
    const Sources& sources;
    Json merged = Json::object();
    std::vector<std::string> drawings;
    // False while a source is still being laid, true once it is done.
    std::map<std::string, bool> finished;

    void add(const std::string& source) {
        // A source met again while unfinished closes a circle. A finished one was reached by a
        // second route and is already merged, so laying it again could undo what has been laid
        // over it since.
        if (const auto [entry, isNew] = finished.emplace(source, false); !isNew) {
            if (!entry->second)
                throw Error("it extends itself, by way of {}", source);
            return;
        }
        // Thrown outside this source's own `blaming`, so that a missing base is blamed on the file
        // that extends it.
        if (!sources.exists(source))
            throw Error("there is no {}", source);
        Json own = sources.readJson(source);
        blaming(source, [&] {
            // Bases are merged before the file itself and so lose to its values. Their names are
            // paths under `figures`, cast folder included: unlike in `Cast::sourceOf`, "cast/" is
            // not tried for them.
            for (const std::string& base : namesIn(own.value("extends", Json())))
                add("figures/" + base + ".json");
            own.erase("extends");
            // A troop's next tier may extend it without claiming its portraits.
            merged.erase("ids");
            // Objects merge key by key, lists are replaced whole, and a null takes an inherited
            // entry away. The file's own `ids` arrive here, after the inherited ones are gone.
            merged.merge_patch(own);
        });
        // "figures/cast/a.json" brings "figures/cast/a.svg" along if there is one. As the bases
        // have already added theirs, the list runs from base to extending file.
        if (std::string svg = source.substr(0, source.rfind('.')) + ".svg"; sources.exists(svg))
            drawings.push_back(std::move(svg));
        finished[source] = true;
    }
};

} // namespace

Description Description::read(const Sources& sources, const std::string& source) {
    return blaming(source, [&] {
        Merger merger{sources};
        merger.add(source);
        Json& json = merger.merged;
        checkShape(json);
        // `emplace` leaves alone what was written, and afterwards these sections can be read
        // without testing for them.
        for (const char* key : {"palette", "wear", "bones", "slots", "views", "poses", "animations"})
            json.emplace(key, Json::object());
        // An empty `skins` counts as none, so there is at least one skin in the result.
        if (json.value("skins", Json()).empty())
            json["skins"]["default"] = Json::object();

        // A slot that names no bone has one of its own name, which is all that most effects need.
        json["bones"].emplace("root", Json::object());
        // `second` is true only if the slot had no bone. A slot "blade" then hangs on a bone
        // "blade", and a bone already written under that name is kept as it is.
        for (auto& [name, slot] : json["slots"].get_ref<Json::object_t&>())
            if (slot.emplace("bone", name).second)
                json["bones"].emplace(name, Json::object());
        // Has to follow the loop over the slots, so that the bones added there get a parent too.
        for (auto& [name, bone] : json["bones"].get_ref<Json::object_t&>())
            if (name != "root")
                bone.emplace("parent", "root");
        return Description{std::make_shared<const Json>(std::move(json)), std::move(merger.drawings)};
    });
}

// Throws if the key is absent. The sections that `read` fills in are there, but optional ones such
// as `scale` may not be, which is why `unit` asks for it with a default.
const Json& Description::operator[](const char* key) const {
    return json->at(key);
}

// The factor from the canvas to the figure's own units: a `scale` of 2 gives 0.5 * 2 = 1.
float Description::unit() const {
    return kCanvasUnit * json->value("scale", 1.0f);
}

// A null, which callers pass for a field left out, gives no names; a single string gives a list of
// one.
std::vector<std::string> namesIn(const Json& value) {
    if (value.is_null())
        return {};
    return value.is_array() ? value.get<std::vector<std::string>>() : std::vector{value.get<std::string>()};
}

// Without a `scale` both axes get 1, and a single number serves for both.
engine::Vec2 scaleIn(const Json& object) {
    const Json scale = object.value("scale", Json(1));
    return scale.is_array() ? scale.get<engine::Vec2>() : engine::Vec2(scale, scale);
}

} // namespace bake
