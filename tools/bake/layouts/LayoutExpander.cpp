/*
 * Flattens layouts by working in the styles and parts they name. The constructor loads both kinds
 * from their folders, and after that they are only read, each expansion changing copies of its
 * own. A node is built up in layers: the included part at the bottom, then its styles in the order
 * given, then its own keys, so that the node has the last word. Styles and parts are expanded in
 * the same way, with a trail of their names to end circles. Nulls are kept through all the layers,
 * so that they can override, and are dropped at the very end.
 */
#include "bake/layouts/LayoutExpander.h"

#include "bake/schema/Schema.h"
#include "bake/svg/Template.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Error;
using engine::Json;

constexpr char kStyles[] = "layouts/styles";
constexpr char kParts[] = "layouts/parts";

/// Removes `key` from `node` and gives what it held, or null.
Json take(Json& node, const char* key) {
    const auto found = node.find(key);
    if (found == node.end())
        return {};
    Json value = std::move(*found);
    node.erase(found);
    return value;
}

void overlay(Json& base, Json top);

/// A child with the name of one already there changes it; any other goes after them.
void overlayChildren(Json& children, Json added) {
    // Fixed before the loop, so added children are compared only with those that were there
    // before. Two added children of the same name do not change each other; both are appended.
    const std::ptrdiff_t inherited = std::ssize(children);
    for (Json& child : added) {
        // Worked out anew for each child, since `push_back` may move the elements and leave older
        // iterators invalid.
        const auto end = children.begin() + inherited;
        const auto same = std::find_if(children.begin(), end, [&](const Json& other) {
            return child.contains("name") && other.contains("name") && other["name"] == child["name"];
        });
        if (same != end)
            overlay(*same, std::move(child));
        else
            children.push_back(std::move(child));
    }
}

// Objects are merged key by key and lists of children by name; anything else, null and other lists
// included, replaces what was there. A title {"text": "b"} over {"text": "a", "fontSize": 20} thus
// keeps its size of 20.
void overlay(Json& base, Json top) {
    for (auto& [key, value] : top.get_ref<Json::object_t&>()) {
        // Creates a null where the key is missing, which then falls through to plain replacement.
        Json& under = base[key];
        if (key == "children" && under.is_array() && value.is_array())
            overlayChildren(under, std::move(value));
        else if (under.is_object() && value.is_object())
            overlay(under, std::move(value));
        else
            under = std::move(value);
    }
}

/// Drops the keys that were set to null to be rid of them, and lets a number stand for a text.
void tidy(Json& value) {
    // Only entries of objects are dropped; a null inside a list stays, so positions in pairs do
    // not shift.
    if (value.is_object()) {
        std::erase_if(value.get_ref<Json::object_t&>(), [](const auto& entry) { return entry.second.is_null(); });
        if (const auto text = value.find("text"); text != value.end() && text->is_number())
            *text = text->dump();
    }
    if (value.is_structured())
        for (Json& inner : value)
            tidy(inner);
}

/// Puts the values of one include into a part.
class Arguments {
public:
    // `given` is held by reference and must outlive this object. It may be null, when an include
    // has no "with"; then it contains nothing and has no items to refuse.
    Arguments(const Json& given, Json defaults) : given_(given), defaults_(std::move(defaults)) {}

    void fill(Json& value) {
        if (value.is_structured()) {
            for (Json& inner : value)
                fill(inner);
        } else if (value.is_string()) {
            // A text that is nothing but one placeholder takes the value's own type.
            const std::string text = value;
            Json last;
            value = fillPlaceholders(text, [&](const std::string& key, const std::string* fallback) {
                return plainText(last = lookUp(key, fallback));
            });
            // "{{size}}" given 20 becomes the number 20. "{{a}} and {{b}}" stays a text, because
            // its first closing braces are not at its end.
            if (text.rfind("{{") == 0 && text.find("}}") == text.size() - 2)
                value = std::move(last);
        }
    }

    // Makes sense only after `fill`, which records the keys that were asked for. This is how a
    // misspelt parameter is found.
    void refuseUnused() const {
        for (const auto& [key, value] : given_.items())
            if (!used_.contains(key))
                throw Error("it has no parameter \"{}\"", key);
    }

private:
    // What the include gives wins over the part's defaults, and those win over the fallback
    // written in the placeholder. A fallback that is valid JSON takes that type: 12 becomes a
    // number, while left stays a text.
    Json lookUp(const std::string& key, const std::string* fallback) {
        used_.insert(key);
        if (given_.contains(key))
            return given_[key];
        if (defaults_.contains(key))
            return defaults_[key];
        if (!fallback)
            throw Error("it needs a value for \"{}\"", key);
        return Json::accept(*fallback) ? Json::parse(*fallback) : Json(*fallback);
    }

    const Json& given_;
    const Json defaults_;
    std::set<std::string> used_;
};

// Works on a copy of the trail, so only nesting counts: any number of siblings may use the same
// part.
std::vector<std::string> extended(std::vector<std::string> trail, const std::string& step) {
    // A part may be handed another of its kind, as a panel within a panel, so one repeat is not yet a circle.
    constexpr int kMostRepeats = 3;
    // Counted before the step is added, so a third level of repetition still passes and a fourth
    // use inside the others throws.
    if (std::ranges::count(trail, step) == kMostRepeats)
        throw Error("it contains itself");
    trail.push_back(step);
    return trail;
}

} // namespace

LayoutExpander::LayoutExpander(const Sources& sources, Problems& problems) {
    for (const std::string& source : sources.list(kStyles, ".json"))
        problems.attempt(source, [&] {
            const Json file = sources.readJson(source);
            for (const auto& [name, style] : file.get_ref<const Json::object_t&>())
                if (!styles_.emplace(name, std::make_shared<const Json>(style)).second)
                    problems.add(source, fmt::format("another file already has a style \"{}\"", name));
        });
    for (const std::string& source : sources.list(kParts, ".json"))
        problems.attempt(source, [&] {
            // Keyed by its name within "layouts", not within "layouts/parts", and an include must
            // give that same name.
            parts_.emplace(nameWithin(source, "layouts"), std::make_shared<const Json>(sources.readJson(source)));
        });
}

bool LayoutExpander::isShared(const std::string& source) {
    // The slash keeps a folder whose name merely begins like one of these from matching.
    return source.starts_with(std::string(kStyles) + '/') || source.starts_with(std::string(kParts) + '/');
}

Json LayoutExpander::flatten(const Json& layout) const {
    Json flat = expand(layout, {});
    tidy(flat);
    return flat;
}

Json LayoutExpander::expand(Json node, const Trail& trail) const {
    if (!node.is_object())
        throw Error("{} is not a node", node.dump());

    Json result = Json::object();
    // Both keys are taken out of the node, or the final overlay would copy them into the result.
    if (const Json part = take(node, "include"); !part.is_null())
        result = expandPart(part, take(node, "with"), trail);
    // Iterating over a single name visits just that name.
    for (const Json& style : take(node, "style"))
        overlay(result, expandStyle(style, trail));

    // A title may have styles and includes as a node does. A null is left alone, as it is there to
    // remove an inherited title.
    if (const auto title = node.find("title"); title != node.end() && !title->is_null())
        *title = expand(std::move(*title), trail);
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        // Where a parameter stands for children, it may bring several, or none.
        Json expanded = Json::array();
        // An object is wrapped in a list of one, and a list is spliced in: [A, [B, C]] gives A, B
        // and C. A null entry brings no child.
        for (Json& entry : *children)
            for (Json& child : entry.is_object() ? Json::array({std::move(entry)}) : std::move(entry))
                expanded.push_back(expand(std::move(child), trail));
        *children = std::move(expanded);
    }
    // The children are already expanded here, so a name that a child gets from its own part or
    // style can match an inherited child.
    overlay(result, std::move(node));
    return result;
}

Json LayoutExpander::expandStyle(const std::string& name, const Trail& trail) const {
    const auto style = styles_.find(name);
    if (style == styles_.end())
        throw Error("there is no style \"{}\"", name);
    // The prefix keeps a style and a part of the same name apart in the trail.
    const std::string step = "style " + name;
    return schema::within(step, [&] { return expand(*style->second, extended(trail, step)); });
}

Json LayoutExpander::expandPart(const std::string& name, const Json& arguments, const Trail& trail) const {
    const auto found = parts_.find(name);
    if (found == parts_.end())
        throw Error("there is no part \"{}\"", name);
    return schema::within(name, [&] {
        Json part = *found->second;
        // The defaults leave the part before it is filled, so placeholders within them are not
        // replaced.
        Arguments values(arguments, take(part, "defaults"));
        values.fill(part);
        values.refuseUnused();
        // Expanding after filling lets a placeholder stand for the name of a style or of another
        // part, or for whole nodes.
        return expand(std::move(part), extended(trail, name));
    });
}

} // namespace bake
