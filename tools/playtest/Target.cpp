/*
 * Finds what a script points at by the nodes that are shown, listed from back to front. A path
 * narrows the search step by step, each step looking only inside the matches of the one before,
 * and the last match left is the one in front. Texts, visible bounds and touch points are worked
 * out from the same live tree, so nothing is kept between calls.
 */
#include "playtest/Target.h"

#include "engine/scene/Director.h"
#include "engine/system/Error.h"
#include "playtest/Words.h"

namespace playtest {
namespace {

using namespace engine;

// A hidden or fully transparent node takes its whole subtree with it. Children below zero are
// drawn behind their parent: with children at z -1, 0 and 2 the order is -1, the node, 0, 2. The
// binary search relies on the children being sorted by z.
void gatherShown(Node& node, std::vector<Node*>& shown) {
    if (!node.isVisible() || node.opacity() == 0)
        return;
    const std::vector<Node*> children = node.children();
    const auto firstInFront = std::ranges::lower_bound(children, 0, {}, &Node::z);
    std::for_each(children.begin(), firstInFront, [&](Node* child) { gatherShown(*child, shown); });
    shown.push_back(&node);
    std::for_each(firstInFront, children.end(), [&](Node* child) { gatherShown(*child, shown); });
}

/// Keeps the nodes that one step of a path names.
void keepMatches(std::vector<Node*>& nodes, std::string step) {
    // A step that ends in a quote has no ordinal, so a # inside a text stays part of it: `"Lot
    // #2"` is all text, while `"Lot"#2` asks for the second match.
    std::optional<int> ordinal;
    if (const std::size_t mark = step.rfind('#'); mark != std::string::npos && !step.ends_with('"')) {
        ordinal = Words({step.substr(mark + 1)}).integer();
        step.resize(mark);
    }

    if (step.starts_with('"')) {
        const std::string text = Words({step}).text();
        // An exact text shuts out partial ones: with labels 10 and 100, "10" keeps only the first,
        // but "1" keeps both.
        const bool exact = std::ranges::any_of(nodes, [&](const Node* node) { return node->content().text == text; });
        std::erase_if(nodes, [&](const Node* node) {
            return exact ? node->content().text != text : node->content().text.find(text) == std::string::npos;
        });
    } else {
        // A picture matches by its full path or by its end after a slash: `button` fits
        // `ui/button` but not `ui/redbutton`.
        std::erase_if(nodes, [&](const Node* node) {
            const std::string picture = node->content().picture;
            return node->name() != step && node->className() != step && picture != step &&
                   !picture.ends_with('/' + step);
        });
    }

    // The ordinal counts from 1 among the nodes that passed the filter above. One out of range
    // leaves no match, not the nearest.
    if (ordinal && *ordinal >= 1 && *ordinal <= int(nodes.size()))
        nodes = {nodes[*ordinal - 1]};
    else if (ordinal)
        nodes.clear();
}

} // namespace

std::vector<Node*> shownNodes(Node& root) {
    std::vector<Node*> shown;
    gatherShown(root, shown);
    return shown;
}

// A target without any step gives the scene itself.
Node* findTarget(std::string_view target) {
    Node& scene = Director::current().scene();
    const std::vector<Node*> shown = shownNodes(scene);
    std::vector<Node*> matches{&scene};
    for (const std::string& step : splitOutsideQuotes(target, '/')) {
        std::vector<Node*> inside;
        // Testing the parent keeps a node from counting as inside itself. Copying from `shown`
        // keeps the order from back to front, on which `back()` below relies.
        std::ranges::copy_if(shown, std::back_inserter(inside), [&](const Node* node) {
            return node->parent() &&
                   std::ranges::any_of(matches, [&](const Node* outer) { return node->parent()->isWithin(*outer); });
        });
        keepMatches(inside, step);
        matches = std::move(inside);
    }
    return matches.empty() ? nullptr : matches.back();
}

Node& requireTarget(std::string_view target) {
    if (Node* node = findTarget(target))
        return *node;
    throw Error("{} is not shown", target);
}

std::string textOf(Node& node) {
    std::string text;
    for (const Node* shown : shownNodes(node))
        if (const std::string own = shown->content().text; !own.empty())
            text += (text.empty() ? "" : " ") + own;
    return text;
}

// Only ancestors clip a node here, not the node itself. A negative side means that nothing is left
// of it; a side of zero is let through, so a node without size still has a place.
std::optional<Rect> seenBounds(const Node& node) {
    Rect seen = node.boundsOnScreen().intersection({{}, visibleSize()});
    for (const Node* outer = node.parent(); outer; outer = outer->parent())
        if (outer->clips())
            seen = seen.intersection(outer->boundsOnScreen());
    return seen.width >= 0 && seen.height >= 0 ? std::optional(seen) : std::nullopt;
}

// Takes the middle of the visible part: of a node from 0 to 100 that is clipped to start at 60,
// the touch lands at 80.
std::optional<Vec2> touchPoint(const Node& node) {
    const auto seen = seenBounds(node);
    return seen ? std::optional(seen->centre()) : std::nullopt;
}

} // namespace playtest
