// Plane geometry in design units: the origin is at the bottom left, y points up, angles are degrees clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

constexpr float radians(float degrees) {
    return degrees * 0.017453292519943295f;
}

/// The value `t` of the way from `from` to `to`.
template <class T>
constexpr T mix(T from, T to, float t) {
    return from + (to - from) * t;
}

/// A point or an offset.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    /// The point at `fraction` of the width and height; (0.5, 0.5) is the centre.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at({0.5f, 0.5f}); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle; (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    constexpr Rect(Vec2 corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}

    static constexpr Rect around(Vec2 middle, Size extent) { return {middle - extent.centre(), extent}; }
    static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool empty() const { return size().empty(); }

    /// Edges count as inside; an empty rectangle contains nothing.
    constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// What both cover; empty when they are apart.
    constexpr Rect intersection(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A map from one coordinate space to another, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Transform of(Vec2 position, float rotation = 0, Vec2 scale = {1, 1});

    constexpr Vec2 operator*(Vec2 point) const { return direction(point) + origin; }
    constexpr Vec2 direction(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), *this * inner.origin};
    }

    /// Nothing when the transform flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;
    /// The smallest upright rectangle around the transformed `rect`.
    Rect bounds(const Rect& rect) const;
};

} // namespace engine
