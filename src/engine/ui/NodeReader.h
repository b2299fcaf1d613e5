// Turns the nodes of a layout document into nodes of the scene. Both functions throw when the document is unsound.
#pragma once

#include "engine/scene/Node.h"
#include "engine/system/Document.h"

namespace engine {

/// `parentSize` is what percentages in the node's position and size refer to.
std::unique_ptr<Node> readNode(const Json& json, Size parentSize);

/// Gives an existing node the keys that every node has, and the children.
void readInto(Node& node, const Json& json, Size parentSize);

} // namespace engine
