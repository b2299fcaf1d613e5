/*
 * Turns one picture's SVG markup into a trimmed image and works out where that image lies on its
 * bone. `raster` asks `extent` for a window that holds the ink, renders it at the wanted density
 * and cuts it down. The results stay in `rasters_` by density, so the reference handed out belongs
 * to the `Drawing`.
 */
#include "bake/figures/Drawing.h"

#include "bake/svg/Rasterise.h"
#include "engine/system/Error.h"

namespace bake {
namespace {

using engine::Rect;

std::string document(const Rect& window, std::string_view content) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">)"
                       "{4}</svg>",
                       window.x, window.y, window.width, window.height, content);
}

} // namespace

const Drawing::Raster& Drawing::raster(float density) const {
    return rasters_.get(std::to_string(density), [this, density] {
        const float scale = density * unit_;
        const Rect near = extent();
        // Rounding up to whole pixels keeps the scale exact: at scale 2 a width of 10.3 becomes 21
        // pixels, or 10.5.
        const Rect window(near.x, near.y, std::ceil(near.width * scale) / scale,
                          std::ceil(near.height * scale) / scale);
        const Image whole = rasterise(document(window, markup_), scale);

        // One clear pixel all round keeps the edge smooth when the piece is drawn turned.
        const Box ink = whole.inkBounds();
        Image image = Image::filled(ink.width + 2, ink.height + 2);
        image.draw(whole, 1 - ink.x, 1 - ink.y);
        image.density = density;
        // Ink starts at pixel 1 of the image, hence the `- 1`. With unit 0.5, density 2, window x
        // -50 and ink x 10, the left edge is -25 + 4.5 = -20.5.
        const Rect rect(window.x * unit_ + float(ink.x - 1) / density,
                        -window.y * unit_ - float(ink.y + ink.height + 1) / density, float(image.width) / density,
                        float(image.height) / density);
        return Raster{std::move(image), rect};
    });
}

// Every filter costs as much as the whole window, so a coarse sketch without them first finds the smallest one.
Rect Drawing::extent() const {
    constexpr float kHalfCanvas = 1024;
    constexpr float kStep = 8;
    const Image sketch = rasterise(document(Rect::around({}, {2 * kHalfCanvas, 2 * kHalfCanvas}),
                                            "<style>* { filter: none !important }</style>" + markup_),
                                   1 / kStep);
    const Box ink = sketch.inkBounds();
    if (ink.empty())
        throw engine::Error("nothing shows");
    // Ink on the sketch's border may go on beyond it, so its true size is unknown.
    if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == sketch.width || ink.y + ink.height == sketch.height)
        throw engine::Error("it reaches more than {} from its joint: draw it smaller and scale its bone", kHalfCanvas);
    // Sketch pixel 100 stands for canvas 800 - 1024 = -224; `reach_` then makes room for the
    // filters that the sketch left out.
    return {float(ink.x) * kStep - kHalfCanvas - reach_, float(ink.y) * kStep - kHalfCanvas - reach_,
            float(ink.width) * kStep + 2 * reach_, float(ink.height) * kStep + 2 * reach_};
}

} // namespace bake
