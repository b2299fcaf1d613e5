#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only as far as a stencil is opaque or, inverted, only as far as it is not. For a plain
/// rectangle, `setClips` on any node is much cheaper.
class ClippingNode : public Node {
public:
    enum class Keep { Inside, Outside };

    /// The stencil becomes a child that is never seen, so it can be moved and animated like any other.
    explicit ClippingNode(std::unique_ptr<Node> stencil, Keep keep = Keep::Inside);

protected:
    void drawTree(Renderer& renderer, const Placement& own, const Placement& inherited) const override;

private:
    Handle<Node> stencilHolder_;
    Keep keep_;
};

} // namespace engine
