/*
 * Holds a flat layout against tables of permitted keys and throws at the first fault. The tables
 * are built once, one for each node type and one for the tracks of a timeline, and a layout is
 * then checked in two stages: the tree of nodes, then the timeline, whose entries are resolved to
 * nodes by name. The second stage relies on the first, because it looks up node types that must
 * already be known to exist. Some checks keep a reference to the plan, so the plan must outlive
 * the checker.
 */
#include "bake/layouts/LayoutChecker.h"

#include "bake/fonts/Fonts.h"
#include "engine/system/Easing.h"
#include "engine/system/Utf8.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <utility>

namespace bake {
namespace {

using engine::Error;
using engine::Json;
using namespace schema;

// The whole text must be used up: "50px" fails because parsing stops at the "p", and an empty text
// fails too. `from_chars` takes no leading plus, which is why `length` cuts the sign off before it
// asks.
bool isNumber(std::string_view text) {
    float value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc{} && end == text.data() + text.size();
}

/// A number, or a share of the parent such as "50%" or "100%-40".
void length(const Json& value) {
    if (!value.is_string())
        return number(value);
    const std::string_view share = value.get_ref<const std::string&>();
    // For "100%-40" this is 3, which leaves "-40" as the rest, and "100" and "40" are tested as
    // numbers. Without a percent sign it is `npos`, and adding one wraps round to 0; the rest is
    // then the whole text, but the test for `npos` below comes first and refuses it.
    const std::size_t percent = share.find('%');
    const std::string_view rest = share.substr(percent + 1);
    if (percent == std::string::npos || !isNumber(share.substr(0, percent)) ||
        !(rest.empty() || ((rest[0] == '+' || rest[0] == '-') && isNumber(rest.substr(1)))))
        throw Error("{} is not a number or a share such as \"100%-40\"", value.dump());
}

// The check that is returned shares ownership of the typeface, so it may be copied into several
// tables. It tests for a text first, since taking a string reference from any other value would
// throw a less helpful error.
Check shownIn(std::shared_ptr<const Typeface> typeface) {
    return [typeface = std::move(typeface)](const Json& value) {
        text(value);
        typeface->requireGlyphs(value.get_ref<const std::string&>());
    };
}

/// A name that, with `added` after it, is a baked file ending in `extension`.
Check baked(const Plan& plan, const std::string& what, const std::string& extension, const std::string& added = "") {
    // The texts are copied into the check, as the caller's are temporaries; only the plan is held
    // by reference. With `added` set to ".skel" a layout leaves the extension out, while without
    // it the layout must write the extension itself.
    return [=, &plan](const Json& value) {
        text(value);
        if (const std::string file = value.get<std::string>() + added;
            !file.ends_with(extension) || !plan.hasFile(file))
            throw Error("there is no {} {}", what, value.dump());
    };
}

// The list of children is checked here only for being a list. What is in it is left to
// `checkTree`, which can then name the path of each child.
Keys keysOfEveryNode() {
    const Check list = [](const Json& value) {
        if (!value.is_array())
            throw Error("they must be a list");
    };
    return {{"type", text},          {"name", text},
            {"tag", integer},        {"z", integer},
            {"visible", boolean},    {"anchor", pairOf(number)},
            {"rotation", number},    {"color", color},
            {"children", list},      {"opacity", between(0, 255)},
            {"pos", pairOf(length)}, {"scale", singleOr(number, pairOf(number))},
            {"size", pairOf(length)}};
}

// `words` is the check for texts shown in the label typeface. The text of a "BitmapLabel" gets the
// plain `text` check instead, since its glyphs depend on the font that the node names, and
// `checkNode` sees to that.
std::map<std::string, Keys> keysOfTypes(const Plan& plan, const Check& words) {
    const Check image = picture(plan);
    const Check amount = between(0);
    const Check percent = between(0, 100);
    const Check direction = oneOf({"vertical", "horizontal"});
    const Keys label{{"text", words},     {"fontSize", between(1)}, {"textColor", color},
                     {"outline", amount}, {"outlineColor", color},  {"align", oneOf({"left", "centre", "right"})},
                     {"wrap", amount},    {"lineSpacing", amount},  {"maxWidth", amount}};
    // A button's title is not a node in the tree but an object with the keys of a label, so it has
    // none of the keys common to nodes.
    const Check title = [label](const Json& value) { checkObject(value, label); };

    // clang-format off
    return {
        {"Node", {}},
        {"Sprite", {{"picture", image}, {"additive", boolean}, {"grey", boolean}, {"flipX", boolean},
                    {"flipY", boolean}, {"tiled", boolean}}},
        {"Label", label},
        {"BitmapLabel", {{"font", baked(plan, "bitmap font", ".fnt")}, {"text", text}}},
        {"ImageView", {{"picture", image}, {"touchable", boolean}}},
        {"Button", {{"normal", image}, {"pressed", image}, {"disabled", image}, {"zoom", boolean},
                    {"enabled", boolean}, {"title", title}}},
        {"CheckBox", {{"box", image}, {"mark", image}, {"disabled", image}, {"selected", boolean},
                      {"enabled", boolean}}},
        {"Slider", {{"track", image}, {"fill", image}, {"thumb", image}, {"percent", percent}}},
        {"LoadingBar", {{"picture", image}, {"percent", percent}, {"from", oneOf({"left", "right", "bottom", "top"})}}},
        {"TextField", {{"text", words}, {"placeholder", words}, {"fontSize", between(1)}, {"textColor", color},
                       {"maxLength", integer}}},
        {"Panel", {{"fill", color}, {"clip", boolean}, {"touchable", boolean}}},
        {"ScrollView", {{"direction", direction}, {"bounce", boolean}, {"innerSize", pairOf(length)}}},
        {"ListView", {{"direction", direction}, {"bounce", boolean}, {"spacing", number}}},
        {"PageView", {}},
        {"Particles", {{"file", baked(plan, "particle effect", ".plist")}}},
        {"Skeleton", {{"file", baked(plan, "skeleton", ".skel", ".skel")}, {"animation", text}, {"skin", text}}},
    };
    // clang-format on
}

/// Keys of [frame, value] or [frame, value, easing], in the order of time.
Check trackOf(Check value) {
    return [value = std::move(value)](const Json& track) {
        // Set afresh for each track. Starting at 0 also refuses a first key at a negative frame.
        double previous = 0;
        listOf([&](const Json& key) {
            if (!key.is_array() || key.size() < 2 || key.size() > 3 || !key[0].is_number())
                throw Error("{} is not [frame, value] or [frame, value, easing]", key.dump());
            // `exchange` stores this key's frame and gives back the one before, so the message
            // names the key at fault. With frames 0, 10 and 5, the third compares 5 with 10 and
            // throws for frame 5. Two keys at the same frame pass.
            if (key[0] < std::exchange(previous, key[0].get<double>()))
                throw Error("the key at frame {} is out of order", previous);
            value(key[1]);
            // The result is dropped; parsing serves only to find out whether the easing can be
            // read.
            if (key.size() == 3)
                engine::parseEase(key[2].get<std::string>());
        })(track);
    };
}

// Gives a reference in both cases, so the empty list must be static. Otherwise the reference
// points into `node` and lasts no longer than it does.
const Json& childrenOf(const Json& node) {
    static const Json kNone = Json::array();
    const auto children = node.find("children");
    return children == node.end() ? kNone : *children;
}

/// The nearest node of that name below `root`.
const Json* findNamed(const Json& root, std::string_view name) {
    // A queue makes the search go level by level, so a shallow match wins over a deeper one that
    // is written earlier. It grows during the loop, hence the index instead of iterators. `root`
    // itself is not compared.
    std::vector<const Json*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const Json& child : childrenOf(*queue[next])) {
            if (child.value("name", "") == name)
                return &child;
            queue.push_back(&child);
        }
    return nullptr;
}

// Each step may skip levels: "panel/icon" is the nearest "icon" anywhere below the nearest
// "panel". There is no going back to try another: if that panel has no icon, this throws even if a
// second panel has one.
const Json& findPath(const Json& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    const Json* node = findNamed(root, path.substr(0, slash));
    if (!node)
        throw Error("no node is named \"{}\"", path.substr(0, slash));
    return slash == std::string::npos ? *node : findPath(*node, path.substr(slash + 1));
}

} // namespace

LayoutChecker::LayoutChecker(const Plan& plan, std::shared_ptr<const Typeface> labelTypeface)
    : plan_(plan),
      keysOfType_(keysOfTypes(plan, shownIn(std::move(labelTypeface)))),
      tracks_{{"move", trackOf(pairOf(number))},   {"scale", trackOf(singleOr(number, pairOf(number)))},
              {"rotation", trackOf(number)},       {"opacity", trackOf(between(0, 255))},
              {"color", trackOf(color)},           {"visible", trackOf(boolean)},
              {"picture", trackOf(picture(plan))}, {"emit", trackOf(boolean)}} {
    // Merging moves entries out of its source, so a new table of common keys is built for each
    // type.
    for (auto& [type, keys] : keysOfType_)
        keys.merge(keysOfEveryNode());
}

// Takes its own copy, because the timeline is cut out of it and the root may be wrapped. The
// timeline has to go before the tree is checked, since it is in no type's table of keys.
void LayoutChecker::check(Json layout) const {
    const Json timeline = layout.value("timeline", Json::object());
    layout.erase("timeline");
    checkTree(layout, "");
    if (!timeline.is_object())
        throw Error("the timeline must map names to tracks");
    // The engine puts a root that is more than a plain node under one of its own.
    if (layout.value("type", "Node") != "Node")
        layout = {{"children", Json::array({std::move(layout)})}};
    // Since the search starts below the root, the wrapping above also decides what can be
    // animated: a root "Button" can be found by its own name, a root that is a plain "Node"
    // cannot.
    for (const auto& entry : timeline.items())
        within("timeline of " + entry.key(), [&] { checkTracks(entry.value(), findPath(layout, entry.key())); });
}

// Checks a node before its children, which ensures that "children" is a list by the time it is
// walked. The recursion stays outside `within`, so a message bears one full path and not those of
// all its ancestors.
void LayoutChecker::checkTree(const Json& node, const std::string& path) const {
    within(path.empty() ? "the root" : path, [&] { checkNode(node); });
    int place = 0;
    for (const Json& child : childrenOf(node)) {
        // The count goes up for named children as well, so "panel/#2" is the second child of
        // "panel" whatever the first is called. A name that is not a text is dumped into the path,
        // so that `checkNode` can still report it.
        const Json name = child.value("name", Json(fmt::format("#{}", ++place)));
        checkTree(child, (path.empty() ? "" : path + "/") + (name.is_string() ? name.get<std::string>() : name.dump()));
    }
}

void LayoutChecker::checkNode(const Json& node) const {
    const std::string type = node.value("type", "Node");
    const auto keys = keysOfType_.find(type);
    if (keys == keysOfType_.end())
        throw Error("unknown type \"{}\"", type);

    if (type == "BitmapLabel") {
        // This has to come first: it makes sure that there is a font and that it is baked before
        // its characters are asked for.
        checkObject(node, keys->second, {"font"});
        // A line break needs no glyph, so it is added to those the font has.
        const std::u32string characters = charactersOfBitmapFont(plan_, node["font"]) + U'\n';
        const std::u32string shown = engine::utf8::decode(node.value("text", ""));
        if (const std::size_t missing = shown.find_first_not_of(characters); missing != std::string::npos)
            throw Error("its font has no glyph for \"{}\"", engine::utf8::encode(shown.substr(missing, 1)));
    } else if (type == "Particles" || type == "Skeleton") {
        checkObject(node, keys->second, {"file"});
    } else {
        checkObject(node, keys->second);
    }
}

void LayoutChecker::checkTracks(const Json& tracks, const Json& node) const {
    checkObject(tracks, tracks_);
    const std::string type = node.value("type", "Node");
    if (tracks.contains("emit") && type != "Particles")
        throw Error("a {} cannot emit", type);
    // `at` cannot fail here, since the type of each node in the tree has already been looked up by
    // `checkNode`. A "Sprite" or a "LoadingBar" may change its picture, but a "Button", whose
    // pictures go by other keys, may not.
    if (tracks.contains("picture") && !keysOfType_.at(type).contains("picture"))
        throw Error("a {} has no picture to change", type);
}

} // namespace bake
