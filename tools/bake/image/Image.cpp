/*
 * Works on pixels with straight alpha: finds the inked part, crops, shrinks and overlays.
 * `resized` and `draw` mix colours through `Blend`, which weights each by its alpha, so that the
 * colour hidden in clear pixels does not bleed into edges. `cropped` and `resized` carry the
 * density over, but not the slice.
 */
#include "bake/image/Image.h"

#include <algorithm>

namespace bake {
namespace {

using engine::Color;

/// Adds up colours, each counting as much as it covers.
struct Blend {
    float red = 0;
    float green = 0;
    float blue = 0;
    float cover = 0;

    void add(Color color, float share) {
        const float weight = color.a * share;
        red += color.r * weight;
        green += color.g * weight;
        blue += color.b * weight;
        cover += weight;
    }
    Color result() const {
        using engine::toChannel;
        if (cover == 0)
            return engine::kClear;
        // Dividing by the cover undoes the weights: opaque red and a clear pixel, half each, stay
        // full red at half alpha instead of turning dark.
        return {toChannel(red / cover), toChannel(green / cover), toChannel(blue / cover), toChannel(cover)};
    }
};

} // namespace

Image Image::filled(int width, int height, Color color) {
    return {.width = width, .height = height, .pixels = std::vector(std::size_t(width) * height, color)};
}

Box Image::inkBounds() const {
    // The box starts inside out, so that the first inked pixel sets all four sides; `right` stays
    // -1 if there is none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(const Box& box) const {
    Image part = filled(box.width, box.height);
    part.density = density;
    for (int y = 0; y < box.height; ++y)
        std::copy_n(&pixels[std::size_t(box.y + y) * width + box.x], box.width, &part.at(0, y));
    return part;
}

Image Image::resized(int newWidth, int newHeight) const {
    Image result = filled(newWidth, newHeight);
    // Follows the width alone, so it holds for the height only if the proportions are kept: 200
    // pixels at density 2 shrunk to 100 have density 1.
    result.density = density * newWidth / width;
    for (int y = 0; y < newHeight; ++y) {
        const int top = y * height / newHeight;
        // When shrinking, the ranges meet without overlap: 5 rows into 2 give 0 to 1 and 2 to 4.
        // The maximum keeps at least one row when enlarging.
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            const int right = std::max(left + 1, (x + 1) * width / newWidth);
            const float share = 1.0f / ((right - left) * (bottom - top));
            Blend blend;
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column)
                    blend.add(at(column, row), share);
            result.at(x, y) = blend.result();
        }
    }
    return result;
}

void Image::draw(const Image& top, int x, int y) {
    // Clips `top` to this image: at x = -3 its columns start at 3. Pixels are matched one to one,
    // whatever the two densities.
    for (int row = std::max(0, -y); row < std::min(top.height, height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(top.width, width - x); ++column) {
            const Color over = top.at(column, row);
            if (over.a == 0)
                continue;
            Color& under = at(x + column, y + row);
            Blend blend;
            blend.add(over, 1);
            // What still shows through: under an alpha of 128 an opaque pixel counts for 127, and
            // the two add up to 255.
            blend.add(under, 1 - over.a / 255.0f);
            under = blend.result();
        }
}

} // namespace bake
