#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/system/Service.h"

#include <unordered_map>
#include <vector>

namespace engine {

/// The characters that have been drawn so far, gathered on a few textures so that text draws in one batch.
class GlyphAtlas : public Service<GlyphAtlas> {
public:
    /// The picture of a character, or of its outline, for a pen at the origin on the top of the line.
    const SpriteFrame& glyph(Renderer& renderer, char32_t character, float fontSize, float outline);

    /// Starts afresh when hours of play have filled too many pages. Call it between frames.
    void trim();

private:
    /// Room on the newest page for an image of `size`.
    Rect allocate(Size size);

    std::unordered_map<std::uint64_t, SpriteFrame> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    Vec2 cursor_;
    float shelfHeight_ = 0;
};

} // namespace engine
