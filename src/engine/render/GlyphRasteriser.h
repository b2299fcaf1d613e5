#pragma once

#include "engine/render/Image.h"

#include <span>

namespace engine {

/// A character as white pixels.
struct GlyphBitmap {
    Image image;
    Vec2 offset; ///< In pixels, from the pen at the top of the line to the image's top left corner.
};

/// Draws characters from the bytes of a font, which it does not own. One thread at a time may use it; threads that
/// draw at once each have their own.
class GlyphRasteriser {
public:
    /// Throws `Error` when the bytes are not a font.
    explicit GlyphRasteriser(std::span<const std::byte> font);
    ~GlyphRasteriser();
    GlyphRasteriser(const GlyphRasteriser&) = delete;
    GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;

    /// The inked pixels of `character` (or of the box for a character the font lacks) at `pixelSize` pixels to the
    /// em, and nothing else. With an `outline` (in pixels), the round stroke of that radius along its contours instead
    /// of its body. Nothing for a blank.
    std::optional<GlyphBitmap> rasterise(char32_t character, int pixelSize, int outline);

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

} // namespace engine
