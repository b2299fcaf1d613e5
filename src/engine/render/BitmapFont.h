#pragma once

#include "engine/render/SpriteFrame.h"

#include <unordered_map>

namespace engine {

/// A few characters baked as pictures: damage numbers, counters, clocks.
struct BitmapFont {
    struct Glyph {
        SpriteFrame frame; ///< For a pen at the origin on the bottom of the line.
        float advance = 0;
    };

    /// Throws `Error`, naming the file.
    explicit BitmapFont(std::string_view file);

    std::string path;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace engine
