/*
 * Builds a tree of nodes from JSON by recursion. readNode picks a maker by the "type" key, the
 * maker reads the keys peculiar to that type, and readInto then applies the common keys and hands
 * over to readChildren, which calls readNode for each child. A parent therefore has its size
 * before its children are read, and their percentages can refer to it. Optional keys fall back to
 * defaults, while an unknown name or a malformed length throws.
 */
#include "engine/ui/NodeReader.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {
namespace {

/// A number, or a share of `whole` with an optional offset: "50%", "100%-40".
float length(const Json& json, float whole) {
    if (json.is_number())
        return json.get<float>();
    std::string text = json.get<std::string>();
    // from_chars accepts a minus but no leading plus, so "50% + 20" has to become "50%20" before
    // it is parsed.
    std::erase_if(text, [](char character) { return character == '+' || character == ' '; });
    const char* end = text.data() + text.size();
    float percent = 0, offset = 0;
    const char* sign = std::from_chars(text.data(), end, percent).ptr;
    // With nothing after the percent sign the second from_chars parses nothing and returns its
    // start, which is already the end, so "50%" passes with an offset of 0. Anything left over
    // after the offset is refused, and so is a string without a percent sign, such as "40".
    if (sign == text.data() || *sign != '%' || std::from_chars(sign + 1, end, offset).ptr != end)
        throw Error("{} is not a length such as 40, \"50%\" or \"100%-40\"", json.dump());
    // For "100%-40" and a whole of 300 this is 300 * 100 / 100 - 40 = 260.
    return whole * percent / 100 + offset;
}

Vec2 lengths(const Json& json, Size whole) {
    return {length(json.at(0), whole.width), length(json.at(1), whole.height)};
}

/// The value whose name stands under `key`; the first when the key is left out.
template <class T>
T choice(const Json& json, const char* key, std::initializer_list<std::pair<const char*, T>> options) {
    // The order of the options matters: the first one is the default, so moving another to the
    // front changes what documents without the key mean.
    const std::string name = json.value(key, options.begin()->first);
    for (const auto& [optionName, value] : options)
        if (name == optionName)
            return value;
    throw Error("\"{}\" is not a value of \"{}\"", name, key);
}

TextStyle textStyle(const Json& json) {
    // A default-made style supplies whatever the document leaves out, except the alignment, which
    // falls back to the first option below.
    const TextStyle usual;
    return {.fontSize = json.value("fontSize", usual.fontSize),
            .color = json.value("textColor", usual.color),
            .outline = json.value("outline", usual.outline),
            .outlineColor = json.value("outlineColor", usual.outlineColor),
            .align = choice<TextAlign>(
                json, "align", {{"left", TextAlign::Left}, {"centre", TextAlign::Centre}, {"right", TextAlign::Right}}),
            .wrap = json.value("wrap", usual.wrap),
            .lineSpacing = json.value("lineSpacing", usual.lineSpacing),
            .maxWidth = json.value("maxWidth", usual.maxWidth)};
}

std::unique_ptr<Node> sprite(const Json& json) {
    auto node = create<Sprite>(json.value("picture", ""));
    node->setAdditive(json.value("additive", false));
    node->setGrey(json.value("grey", false));
    node->setFlippedX(json.value("flipX", false));
    node->setFlippedY(json.value("flipY", false));
    node->setTiled(json.value("tiled", false));
    return node;
}

std::unique_ptr<Node> label(const Json& json) {
    return create<Label>(json.value("text", ""), textStyle(json));
}

std::unique_ptr<Node> bitmapLabel(const Json& json) {
    // The font is read with at, so leaving it out throws, whereas a missing text is just empty.
    return create<BitmapLabel>(json.at("font").get<std::string>(), json.value("text", ""));
}

std::unique_ptr<Node> imageView(const Json& json) {
    auto node = create<ImageView>(json.value("picture", ""));
    node->setTouchable(json.value("touchable", false));
    return node;
}

std::unique_ptr<Node> button(const Json& json) {
    auto node = create<Button>(json.value("normal", ""), json.value("pressed", ""), json.value("disabled", ""));
    node->setZoomsWhenPressed(json.value("zoom", false));
    node->setAvailable(json.value("enabled", true));
    // The title is an object of its own, with the same style keys as a label plus "text". Without
    // it the button's title is left as the button made it.
    if (const auto title = json.find("title"); title != json.end()) {
        node->title().setStyle(textStyle(*title));
        node->title().setText(title->value("text", ""));
    }
    return node;
}

std::unique_ptr<Node> checkBox(const Json& json) {
    auto node = create<CheckBox>(json.value("box", ""), json.value("mark", ""), json.value("disabled", ""));
    node->setSelected(json.value("selected", false));
    node->setAvailable(json.value("enabled", true));
    return node;
}

std::unique_ptr<Node> slider(const Json& json) {
    auto node = create<Slider>(json.value("track", ""), json.value("fill", ""), json.value("thumb", ""));
    node->setPercent(json.value("percent", 0.f));
    return node;
}

std::unique_ptr<Node> loadingBar(const Json& json) {
    using enum ProgressBar::Fill;
    const auto fill = choice<ProgressBar::Fill>(
        json, "from", {{"left", FromLeft}, {"right", FromRight}, {"bottom", FromBottom}, {"top", FromTop}});
    auto node = create<ProgressBar>(json.value("picture", ""), fill);
    // A bar starts full when no percentage is given, unlike a slider, which starts at 0.
    node->setPercent(json.value("percent", 100.f));
    return node;
}

std::unique_ptr<Node> textField(const Json& json) {
    auto node = create<TextField>(textStyle(json));
    // The limit has to be set before the text, because setText cuts to the limit in force at that
    // moment: with 3, "hello" becomes "hel". Setting it later would not shorten the text.
    if (json.contains("maxLength"))
        node->setMaxLength(json.at("maxLength").get<std::size_t>());
    node->setPlaceholder(json.value("placeholder", ""));
    node->setText(json.value("text", ""));
    return node;
}

std::unique_ptr<Node> panel(const Json& json) {
    auto node = create<Panel>();
    node->setFill(json.value("fill", kClear));
    node->setClips(json.value("clip", false));
    node->setTouchable(json.value("touchable", false));
    return node;
}

template <class View>
std::unique_ptr<View> scrolling(const Json& json) {
    using enum ScrollView::Direction;
    // Returns the concrete view rather than a Node, so that listView can go on to set what only a
    // list has.
    auto node = create<View>(
        choice<ScrollView::Direction>(json, "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}}));
    node->setBounces(json.value("bounce", true));
    return node;
}

std::unique_ptr<Node> listView(const Json& json) {
    auto node = scrolling<ListView>(json);
    // setSpacing does not lay anything out, but the children are appended only later, in readInto,
    // and each append uses this spacing.
    node->setSpacing(json.value("spacing", 0.f));
    return node;
}

std::unique_ptr<Node> particles(const Json& json) {
    return create<Particles>(json.at("file").get<std::string>(), Particles::WhenDone::Stay);
}

std::unique_ptr<Node> skeleton(const Json& json) {
    auto node = create<Skeleton>(json.at("file").get<std::string>());
    // Skin and animation are applied only when named; an animation named here loops.
    if (json.contains("skin"))
        node->setSkin(json.at("skin").get<std::string>());
    if (json.contains("animation"))
        node->setAnimation(json.at("animation").get<std::string>(), {.loop = true});
    return node;
}

void readChildren(Node& node, const Json& json) {
    auto* view = dynamic_cast<ScrollView*>(&node);
    if (view && json.contains("innerSize")) {
        // Percentages of the inner size refer to the view itself: "200%" in a view 300 high gives
        // 600. This comes before the children because those of a plain scroll view are measured
        // against the inner node.
        const Vec2 size = lengths(json.at("innerSize"), view->contentSize());
        view->setInnerSize({size.x, size.y});
    }
    if (!json.contains("children"))
        return;
    // Children of a scrolling view go into its inner node, as nodes added to the view itself would
    // not scroll.
    Node& holder = view ? view->inner() : node;
    // Items of a list are measured against the list and not its inner node, whose length changes
    // with each append; "100%" thus stays one view long. They go through append so that the list
    // knows them and lays them out.
    for (const Json& child : json.at("children"))
        if (auto* list = dynamic_cast<ListView*>(view))
            list->append(readNode(child, list->contentSize()));
        else
            holder.addChild(readNode(child, holder.contentSize()));
}

} // namespace

std::unique_ptr<Node> readNode(const Json& json, Size parentSize) {
    using Maker = std::unique_ptr<Node> (*)(const Json&);
    // The makers share one function pointer type, which is why those for derived nodes are
    // declared to return a pointer to Node. A node without a type becomes a plain Node.
    auto node = choice<Maker>(
        json, "type",
        {{"Node", [](const Json&) { return create<Node>(); }},
         {"Sprite", sprite},
         {"Label", label},
         {"BitmapLabel", bitmapLabel},
         {"ImageView", imageView},
         {"Button", button},
         {"CheckBox", checkBox},
         {"Slider", slider},
         {"LoadingBar", loadingBar},
         {"TextField", textField},
         {"Panel", panel},
         {"ScrollView", [](const Json& keys) -> std::unique_ptr<Node> { return scrolling<ScrollView>(keys); }},
         {"ListView", listView},
         {"PageView", [](const Json&) -> std::unique_ptr<Node> { return create<PageView>(); }},
         {"Particles", particles},
         {"Skeleton", skeleton}})(json);
    readInto(*node, json, parentSize);
    return node;
}

// On an existing node, a missing tag, z, visibility, rotation, colour or opacity is reset to its
// default, while a missing name, anchor, scale, position or size keeps what the node has. That
// lets a panel keep its bottom left anchor.
void readInto(Node& node, const Json& json, Size parentSize) {
    node.setName(json.value("name", node.name()));
    node.setTag(json.value("tag", 0));
    node.setZ(json.value("z", 0));
    node.setVisible(json.value("visible", true));
    node.setAnchor(json.value("anchor", node.anchor()));
    node.setRotation(json.value("rotation", 0.f));
    node.setColor(json.value("color", kWhite));
    node.setOpacity(json.value("opacity", 255));
    if (json.contains("scale"))
        node.setScale(readScale(json.at("scale")));
    if (json.contains("pos"))
        node.setPosition(lengths(json.at("pos"), parentSize));
    // The size has to be set before the children are read, since their percentages are taken from
    // it.
    if (json.contains("size")) {
        const Vec2 size = lengths(json.at("size"), parentSize);
        node.setContentSize({size.x, size.y});
    }
    readChildren(node, json);
}

} // namespace engine
