/*
 * Builds, inverts and measures with transforms.
 */
#include "engine/system/Geometry.h"

namespace engine {

Transform Transform::of(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(radians(rotation));
    const float sine = std::sin(radians(rotation));
    // Clockwise with y up: 90 degrees takes (1, 0) to (0, -1).
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12f)
        return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Chosen so that the old origin goes back to zero: for a scale of 2 and an origin of (10, 0)
    // it is (-5, 0).
    result.origin = -result.direction(origin);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    // Absolute values give the full reach on each axis: 4 by 2 turned by 90 degrees becomes 2 by
    // 4.
    const Size extent{std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                      std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height};
    return Rect::around(*this * rect.centre(), extent);
}

} // namespace engine
