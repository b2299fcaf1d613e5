/*
 * Draws a node's tree through a mask made from a stencil that lives in a hidden holder.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode::ClippingNode(std::unique_ptr<Node> stencil, Keep keep) : stencilHolder_(add<Node>()), keep_(keep) {
    stencilHolder_->setVisible(false);
    stencilHolder_->addChild(std::move(stencil));
}

void ClippingNode::drawTree(Renderer& renderer, const Placement& own, const Placement& inherited) const {
    const auto drawStencil = [&] {
        // Rendering the holder's children directly gets past its invisibility; white keeps the
        // node's tint out of the mask.
        for (const Node* stencil : stencilHolder_->children())
            stencil->render(renderer, {own.transform, kWhite});
    };
    renderer.drawMasked(drawStencil, keep_ == Keep::Outside, [&] { Node::drawTree(renderer, own, inherited); });
}

} // namespace engine
