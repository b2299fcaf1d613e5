#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace engine {

class Renderer;

/// How something is coloured as it is drawn.
struct Paint {
    Color tint;
    bool additive = false; ///< Adds its light to what lies beneath instead of covering it.
    bool grey = false;

    /// With premultiplied alpha, light that covers nothing is simply alpha 0: both kinds blend in one batch.
    constexpr Color vertexColor() const { return additive ? tint.premultiplied().withAlpha(0) : tint.premultiplied(); }
};

/// The borders of a picture that keep their size when it is stretched.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool empty() const { return left + top + right + bottom <= 0; }
};

/// One picture: a whole texture, or a rectangle of a sheet from which the transparent margins were trimmed.
/// A picture that could not be loaded has its name, no texture and no size, and draws nothing.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect pixels;  ///< Where it lies in the texture, from the top left.
    Size size;    ///< In units, before trimming.
    Rect trimmed; ///< The part of `size` that `pixels` covers.
    Slice slice;
    mutable std::shared_ptr<const SpriteFrame> greyed; ///< Made when first needed.

    static SpriteFrame whole(std::string name, std::shared_ptr<Texture> texture);

    /// Draws it at its own size with its bottom left corner at the origin.
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) const;
    /// Draws the part `from` of the picture over the rectangle `to`.
    void drawPart(Renderer& renderer, const Transform& transform, const Rect& from, const Rect& to,
                  const Paint& paint) const;
    /// Fills `to`, by nine slices if the picture has them.
    void drawStretched(Renderer& renderer, const Transform& transform, const Rect& to, const Paint& paint) const;
    /// Fills `to` with copies of the picture.
    void drawTiled(Renderer& renderer, const Transform& transform, const Rect& to, const Paint& paint) const;

    /// Where the point `point` of the picture lies in the texture, each coordinate from 0 to 1.
    Vec2 textureCoordinates(Vec2 point) const;
};

using Picture = std::shared_ptr<const SpriteFrame>;

} // namespace engine
