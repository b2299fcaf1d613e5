/*
 * Breaks each shape down into triangles in the node's own coordinates, which pile up until cleared
 * and are drawn together.
 */
#include "engine/scene/DrawNode.h"

#include <array>

namespace engine {

void DrawNode::fillPolygon(std::span<const Vec2> corners, Color color) {
    // A fan from the first corner: corners 0 to 3 give the triangles 0, 1, 2 and 0, 2, 3. Fewer
    // than three corners add nothing.
    for (std::size_t last = 2; last < corners.size(); ++last)
        for (const Vec2 corner : {corners.front(), corners[last - 1], corners[last]})
            triangles_.push_back({corner, color.premultiplied()});
}

void DrawNode::fillRect(const Rect& rect, Color color) {
    fillPolygon(
        std::array<Vec2, 4>{{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}},
        color);
}

void DrawNode::fillCircle(Vec2 centre, float radius, Color color) {
    std::array<Vec2, 60> rim;
    for (std::size_t index = 0; index < rim.size(); ++index)
        rim[index] = Transform::of(centre, 360.f * float(index) / rim.size()) * Vec2{0, radius};
    fillPolygon(rim, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    // A line without length has no direction, and would divide by zero below.
    if (from == to)
        return;
    const Vec2 along = to - from;
    // From (0, 0) to (10, 0) at width 4, this is (0, 2), half the width to one side.
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / along.length());
    fillPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawNode::draw(Renderer& renderer, const Placement& placement) const {
    // Tinting a copy leaves the stored colours unchanged for the next drawing.
    std::vector<Vertex> tinted = triangles_;
    for (Vertex& vertex : tinted)
        vertex.color = vertex.color * placement.tint.premultiplied();
    renderer.drawTriangles(nullptr, placement.transform, tinted);
}

} // namespace engine
