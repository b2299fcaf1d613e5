/*
 * Builds the frames of a sheet from its JSON frame list, converting pixels counted from the top
 * left into units counted from the bottom left. Both `readSpriteSheet` overloads share `readFrame`
 * and differ in whether they load the picture or are told where it lies on a larger texture.
 */
#include "engine/render/SpriteSheet.h"

#include "engine/render/TextureCache.h"
#include "engine/system/Document.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

SpriteFrame readFrame(const std::string& name, const Json& json, const std::shared_ptr<Texture>& texture,
                      Rect picture) {
    SpriteFrame frame{name, texture, json.at("rect").get<Rect>()};
    // Checked while the rectangle is still relative to the picture: on a shared page, one reaching
    // too far would show a neighbouring sheet. At x 95 and 10 wide in a picture of 100, the
    // intersection is only 5 wide, so it throws.
    if (frame.pixels.empty() || frame.pixels.intersection({{}, picture.size()}) != frame.pixels)
        throw Error("the frame \"{}\" lies outside the picture", name);
    frame.pixels = {frame.pixels.origin() + picture.origin(), frame.pixels.size()};

    const float unit = 1 / texture->density();
    const Vec2 offset = json.value("offset", Vec2{}) * unit;
    const Size trimmed = frame.pixels.size() * unit;
    frame.size = json.value("size", frame.pixels.size()) * unit;
    // With a height of 100, an offset of 10 from the top and 60 left after trimming, the bottom
    // lies at 30.
    frame.trimmed = {{offset.x, frame.size.height - offset.y - trimmed.height}, trimmed};
    if (json.contains("slice")) {
        // Unlike the other values, the borders are not multiplied by `unit`: the list gives them
        // in units already.
        const auto [left, top, right, bottom] = json.at("slice").get<std::array<float, 4>>();
        frame.slice = {left, top, right, bottom};
    }
    return frame;
}

} // namespace

std::shared_ptr<Texture> loadTextureBeside(std::string_view path) {
    auto texture = TextureCache::current().load(std::filesystem::path(path).replace_extension(".png").string());
    if (!texture)
        throw Error("its picture cannot be loaded");
    return texture;
}

SpriteSheet readSpriteSheet(std::string_view path) {
    SpriteSheet sheet;
    readDocument(path, [&](const Json& document) {
        const auto texture = loadTextureBeside(path);
        for (const auto& [name, frame] : document.at("frames").items())
            sheet.emplace(name,
                          std::make_shared<SpriteFrame>(readFrame(name, frame, texture, {{}, texture->pixelSize()})));
    });
    return sheet;
}

SpriteSheet readSpriteSheet(std::string_view path, const std::shared_ptr<Texture>& texture, const Rect& picture) {
    SpriteSheet sheet;
    readDocument(path, [&](const Json& document) {
        for (const auto& [name, frame] : document.at("frames").items())
            sheet.emplace(name, std::make_shared<SpriteFrame>(readFrame(name, frame, texture, picture)));
    });
    return sheet;
}

} // namespace engine
