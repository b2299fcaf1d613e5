#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plain coloured shapes, kept until they are cleared.
class DrawNode : public Node {
public:
    /// The polygon must be convex.
    void fillPolygon(std::span<const Vec2> corners, Color color);
    void fillRect(const Rect& rect, Color color);
    void fillCircle(Vec2 centre, float radius, Color color);
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    void clear() { triangles_.clear(); }

protected:
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    std::vector<Vertex> triangles_;
};

} // namespace engine
