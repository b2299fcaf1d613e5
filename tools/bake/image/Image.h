#pragma once

#include "engine/system/Color.h"

#include <array>
#include <optional>
#include <vector>

namespace bake {

/// The most pixels that a picture or a sheet may have each way.
inline constexpr int kMaxSide = 4096;

/// A rectangle of pixels, counted from the top left.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Box&) const = default;
};

/// The left, top, right and bottom borders, in units, that do not stretch.
using Slice = std::array<float, 4>;

/// Pixels with straight alpha, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    /// Pixels a unit.
    float density = 1;
    std::optional<Slice> slice;
    std::vector<engine::Color> pixels;

    static Image filled(int width, int height, engine::Color color = engine::kClear);

    engine::Color& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    engine::Color at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// The smallest box around all that is not fully transparent; empty if nothing is.
    Box inkBounds() const;
    /// `box` must lie inside the image.
    Image cropped(const Box& box) const;
    /// Each pixel is the average of those it covers, so this is for shrinking.
    Image resized(int newWidth, int newHeight) const;
    /// Lays `top` over this image with its top left at (x, y).
    void draw(const Image& top, int x, int y);
};

} // namespace bake
