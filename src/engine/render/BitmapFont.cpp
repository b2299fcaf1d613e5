/*
 * Reads glyph rectangles from a JSON document, converts pixels to units by the texture's density
 * and stores a frame for each character.
 */
#include "engine/render/BitmapFont.h"

#include "engine/render/SpriteSheet.h"
#include "engine/system/Document.h"
#include "engine/system/Utf8.h"

#include <nlohmann/json.hpp>

namespace engine {

BitmapFont::BitmapFont(std::string_view file) : path(file) {
    readDocument(path, [this](const Json& document) {
        const auto texture = loadTextureBeside(path);
        // At a density of 2, a glyph 20 pixels wide takes 10 units.
        const float unit = 1 / texture->density();
        lineHeight = document.at("lineHeight").get<float>() * unit;
        for (const auto& [character, json] : document.at("glyphs").items()) {
            const auto pixels = json.at("rect").get<Rect>();
            const Vec2 offset = json.at("offset").get<Vec2>() * unit;
            const Size size = pixels.size() * unit;
            // The offset runs down from the line's top, the place up from its bottom: line height
            // 40, offset 5 and height 30 put the lower edge at 5.
            const Rect place({offset.x, lineHeight - offset.y - size.height}, size);
            // Only the first character of a key counts.
            glyphs[utf8::decode(character).at(0)] = {{character, texture, pixels, size, place},
                                                     json.at("advance").get<float>() * unit};
        }
    });
}

} // namespace engine
