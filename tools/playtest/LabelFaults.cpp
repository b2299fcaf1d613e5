#include "playtest/LabelFaults.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Utf8.h"
#include "playtest/Target.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace engine;

// Less than this past an edge is rounding, or a character's side bearing.
constexpr float kSlack = 2;
// Two labels that share less than this each way only touch.
constexpr float kOverlap = 3;
// A copy of a text this near it is its shadow.
constexpr float kShadowOffset = 4;
// What can be seen through counts as covering nothing.
constexpr float kOpaque = 0.95f;
// A text longer than this is named by its start.
constexpr std::size_t kNamedCharacters = 12;

struct ShownLabel {
    const Node* node;
    std::size_t order; ///< Where it is drawn among all the shown nodes.
    Rect ink;          ///< On the screen, less what lists clip away.
    std::vector<std::string> faults;
};

bool blank(std::string_view text) {
    return text.find_first_not_of(" \n") == std::string_view::npos;
}

/// Where a label's characters are seen; nothing for what is not a label, cannot be seen, or is on its way to its
/// place.
std::optional<Rect> inkOnScreen(const Node& node) {
    if (node.hasActions())
        return std::nullopt;
    Rect local = node.localBounds();
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (label->style().color.a == 0)
            return std::nullopt;
        local = label->inkBounds();
    } else if (!dynamic_cast<const BitmapLabel*>(&node)) {
        return std::nullopt;
    }
    if (blank(node.content().text))
        return std::nullopt;
    Rect ink = node.transformToScreen().bounds(local);
    for (const Node* outer = node.parent(); outer; outer = outer->parent())
        if (outer->clips())
            ink = ink.intersection(outer->boundsOnScreen());
    return ink.width > 0 && ink.height > 0 ? std::optional(ink) : std::nullopt;
}

float shownOpacity(const Node& node) {
    float opacity = 1;
    for (const Node* step = &node; step; step = step->parent())
        opacity *= float(step->opacity()) / 255;
    return opacity;
}

/// Whether what lies under the node is hidden where it is drawn.
bool covers(const Node& node) {
    if (shownOpacity(node) < kOpaque)
        return false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->picture() && sprite->picture()->texture;
    if (const auto* layer = dynamic_cast<const Layer*>(&node))
        return float(layer->fill().a) / 255 >= kOpaque;
    return false;
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

/// Whether a picture drawn after `from` and before `to` hides the whole of `area`.
bool coveredBetween(const std::vector<Node*>& shown, std::size_t from, std::size_t to, const Rect& area) {
    for (std::size_t index = from + 1; index < to; ++index) {
        if (!covers(*shown[index]) || shown[from]->isWithin(*shown[index]))
            continue;
        if (const auto seen = seenBounds(*shown[index]); seen && contains(*seen, area))
            return true;
    }
    return false;
}

/// The picture that the label is written on: the last drawn before it under its middle, of its ancestors or of the
/// nine-slice panels, rows and buttons that a layout lays beside it; null when there is none.
const Sprite* panelOf(const std::vector<Node*>& shown, const ShownLabel& label) {
    const Vec2 middle = label.ink.centre();
    for (std::size_t index = label.order; index-- > 0;) {
        const auto* sprite = dynamic_cast<const Sprite*>(shown[index]);
        if (!sprite || !sprite->picture() || !sprite->boundsOnScreen().contains(middle))
            continue;
        if (label.node->isWithin(*sprite) || !sprite->picture()->slice.empty())
            return sprite;
    }
    return nullptr;
}

/// "past the right edge of the screen by 14", for each side where `ink` is beyond `edge`.
void addSidesPast(std::vector<std::string>& faults, const Rect& ink, const Rect& edge, std::string_view what) {
    const std::pair<std::string_view, float> sides[] = {{"left", edge.x - ink.x},
                                                        {"right", ink.right() - edge.right()},
                                                        {"bottom", edge.y - ink.y},
                                                        {"top", ink.top() - edge.top()}};
    for (const auto& [side, beyond] : sides)
        if (beyond > kSlack)
            faults.push_back(fmt::format("past the {} edge of {} by {:.0f}", side, what, beyond));
}

std::string quoted(const Node& node) {
    std::u32string text = utf8::decode(node.content().text);
    std::ranges::replace(text, U'\n', U' ');
    const bool cut = text.size() > kNamedCharacters;
    text.resize(std::min(text.size(), kNamedCharacters));
    return fmt::format("\"{}{}\"", utf8::encode(text), cut ? "…" : "");
}

/// The label's text and place, and the names of it and of the nearest named node around it.
std::string describe(const ShownLabel& label) {
    std::string names = label.node->name();
    for (const Node* outer = label.node->parent(); outer; outer = outer->parent()) {
        if (!outer->name().empty()) {
            names += (names.empty() ? "in " : " in ") + outer->name();
            break;
        }
    }
    const Vec2 centre = label.ink.centre();
    return fmt::format("{} ({:.0f}, {:.0f}){}{}", quoted(*label.node), centre.x, centre.y, names.empty() ? "" : " ",
                       names);
}

bool isShadow(const ShownLabel& first, const ShownLabel& second) {
    const Vec2 apart = first.ink.centre() - second.ink.centre();
    return first.node->content().text == second.node->content().text && std::abs(apart.x) < kShadowOffset &&
           std::abs(apart.y) < kShadowOffset;
}

void findOverlaps(const std::vector<Node*>& shown, std::vector<ShownLabel>& labels) {
    for (std::size_t back = 0; back < labels.size(); ++back) {
        for (std::size_t front = back + 1; front < labels.size(); ++front) {
            const Rect shared = labels[back].ink.intersection(labels[front].ink);
            if (shared.width < kOverlap || shared.height < kOverlap || isShadow(labels[back], labels[front]) ||
                coveredBetween(shown, labels[back].order, labels[front].order, shared))
                continue;
            labels[front].faults.push_back("over " + quoted(*labels[back].node));
        }
    }
}

} // namespace

std::vector<std::string> labelFaults(Node& root) {
    const std::vector<Node*> shown = shownNodes(root);
    const Rect screen{{}, visibleSize()};
    std::vector<ShownLabel> labels;
    for (std::size_t order = 0; order < shown.size(); ++order) {
        const auto ink = inkOnScreen(*shown[order]);
        // What lies wholly off the screen waits to be slid in, as the pages of a tab do.
        const Rect onScreen = ink.value_or(Rect()).intersection(screen);
        if (ink && onScreen.width > kSlack && onScreen.height > kSlack &&
            !coveredBetween(shown, order, shown.size(), onScreen))
            labels.push_back({shown[order], order, *ink, {}});
    }

    for (ShownLabel& label : labels) {
        addSidesPast(label.faults, label.ink, screen, "the screen");
        if (const Sprite* panel = panelOf(shown, label))
            addSidesPast(label.faults, label.ink, panel->boundsOnScreen(), "its panel " + panel->content().picture);
    }
    findOverlaps(shown, labels);

    std::vector<std::string> lines;
    for (const ShownLabel& label : labels)
        if (!label.faults.empty())
            lines.push_back(fmt::format("{}: {}", describe(label), fmt::join(label.faults, "; ")));
    return lines;
}

} // namespace playtest
