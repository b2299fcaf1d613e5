#pragma once

#include "engine/render/Font.h"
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
    /// Has the pictures of `characters` that `glyph` will want rasterised on other threads in the meantime.
    void prepare(std::u32string_view characters, float fontSize, float outline);

    /// Starts afresh when hours of play have filled too many pages. Call it between frames.
    void trim();

private:
    /// A character at a size in whole pixels.
    struct Key {
        std::uint64_t id;
        int pixelSize;
        int pixelOutline;
    };

    static Key keyOf(char32_t character, float fontSize, float outline);

    /// Room on the newest page for an image of `size`.
    Rect allocate(Size size);

    std::unordered_map<std::uint64_t, SpriteFrame> glyphs_;
    std::unordered_map<std::uint64_t, std::shared_ptr<Font::Order>> orders_; ///< Those not yet in `glyphs_`.
    std::vector<std::shared_ptr<Texture>> pages_;
    Vec2 cursor_;
    float shelfHeight_ = 0;
};

} // namespace engine
