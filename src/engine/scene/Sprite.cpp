/*
 * Draws a picture inside the transform it is handed, mirrored, at its own size, tiled or
 * stretched.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace engine {

Picture Sprite::findPicture(std::string_view name) {
    return name.empty() ? nullptr : SpriteFrameCache::current().get(name);
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // Null leaves the natural size as it was.
    if (picture_)
        setNaturalSize(picture_->size);
}

void Sprite::draw(Renderer& renderer, const Placement& placement) const {
    if (!picture_)
        return;
    Transform transform = placement.transform;
    // Mirroring turns x into -x, so the picture is also moved by its full width: at a width of
    // 100, x = 30 lands on 70, still inside the bounds.
    if (flippedX_ || flippedY_)
        transform = transform * Transform::of(contentSize().at({float(flippedX_), float(flippedY_)}), 0,
                                              {flippedX_ ? -1.f : 1.f, flippedY_ ? -1.f : 1.f});
    if (contentSize() == picture_->size)
        picture_->draw(renderer, transform, paint(placement));
    else if (tiled_)
        picture_->drawTiled(renderer, transform, localBounds(), paint(placement));
    else
        picture_->drawStretched(renderer, transform, localBounds(), paint(placement));
}

} // namespace engine
