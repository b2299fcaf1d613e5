// A target names something on the screen: a class, a node's name, a picture or a quoted text, or a path of them such
// as `StoreObject#2/stroe_button`. The front-most shown match counts; `#n` takes the n-th in tree order.
#pragma once

#include "engine/scene/Node.h"

namespace playtest {

/// `root` and those of its descendants that are neither hidden nor faded out, from back to front.
std::vector<engine::Node*> shownNodes(engine::Node& root);

/// Null when nothing shown matches.
engine::Node* findTarget(std::string_view target);
/// Throws `engine::Error` when nothing shown matches.
engine::Node& requireTarget(std::string_view target);

/// The texts of a node and of its shown descendants.
std::string textOf(engine::Node& node);

/// What can be seen of a node, on the screen and within whatever clips it. Nothing when it is out of view.
std::optional<engine::Rect> seenBounds(const engine::Node& node);
/// Where a finger goes to touch a node: the middle of what can be seen of it. Nothing when it is out of view.
std::optional<engine::Vec2> touchPoint(const engine::Node& node);

} // namespace playtest
