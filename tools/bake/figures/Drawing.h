#pragma once

#include "bake/core/Memo.h"
#include "bake/image/Image.h"
#include "engine/system/Geometry.h"

namespace bake {

/// One picture of a figure, kept as vectors so that it can be drawn as finely as each use needs.
class Drawing {
public:
    struct Raster {
        Image image;
        engine::Rect rect; ///< Where the image lies on its bone, in design units with y up.
    };

    /// `markup` is a self-contained SVG group on a canvas whose unit is `unit` design units. `reach` is how far, on
    /// that canvas, its filters may spread beyond its shapes.
    Drawing(std::string markup, float unit, float reach) : markup_(std::move(markup)), unit_(unit), reach_(reach) {}

    const std::string& markup() const { return markup_; }
    /// At `density` pixels a design unit, trimmed. Throws `engine::Error` if nothing shows. For any thread.
    const Raster& raster(float density) const;

private:
    /// On the canvas.
    engine::Rect extent() const;

    std::string markup_;
    float unit_;
    float reach_;
    Memo<Raster> rasters_;
};

} // namespace bake
