/*
 * Sizes a layer to the visible screen, anchored at its centre yet placed by its corner, and paints
 * a fill that has any alpha.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer(Color fill) : fill_(fill) {
    setNaturalSize(visibleSize());
    setAnchor(kAnchorCentre);
    setPlacedByCorner(true);
}

void Layer::draw(Renderer& renderer, const Placement& placement) const {
    if (fill_.a > 0)
        renderer.fillRect(placement.transform, localBounds(), (fill_ * placement.tint).premultiplied());
}

} // namespace engine
