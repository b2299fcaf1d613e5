/*
 * Draws the characters of a font through an SVG template and packs them into one sheet, with the
 * metrics to set them. The constructor checks the description, makes a recipe for each glyph and
 * gathers the key; `bake` runs the recipes, trims the cells and measures from the pen position
 * that the template was given. Both therefore have to round the pen position in the same way.
 */
#include "bake/fonts/BitmapFont.h"

#include "bake/image/Png.h"
#include "bake/image/Sheet.h"
#include "bake/schema/Schema.h"
#include "bake/svg/Template.h"
#include "engine/system/Utf8.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Json;
namespace utf8 = engine::utf8;

// In font sizes. Each glyph is drawn in a square cell with room all round for its outline and shadow.
constexpr float kCell = 3;
// At size 40 the cell is 120 wide and the pen stands at (40, 80).
constexpr engine::Vec2 kPen{1, 2};
constexpr float kUsualLineHeight = 1.2f;
/// How far the middle of a digit or a Chinese character is above the baseline.
constexpr float kMiddle = 0.37f;

} // namespace

BitmapFont::BitmapFont(const Json& description, const Studio& studio)
    : studio_(studio), key_(Key::of(description.dump())) {
    using namespace schema;
    checkObject(description,
                {{"typeface", text},
                 {"size", between(1)},
                 {"characters", text},
                 {"spacing", number},
                 {"lineHeight", between(1)},
                 {"template", text},
                 {"style", [](const Json&) { /* The template knows its own keys. */ }}},
                {"typeface", "size", "characters"});
    family_ = description.at("typeface");
    size_ = description.at("size");
    spacing_ = description.value("spacing", 0.0f);
    lineHeight_ = description.value("lineHeight", size_ * kUsualLineHeight);

    const std::string& svg = studio.svgTemplate(description.value("template", "font-glyph"));
    const Json style = description.value("style", Json::object());
    Json given{{"typeface", family_},
               {"size", size_},
               {"cell", std::ceil(size_ * kCell)},
               {"penX", std::round(size_ * kPen.x)},
               {"penY", std::round(size_ * kPen.y)}};
    for (const char32_t code : utf8::decode(description.at("characters").get<std::string>())) {
        const std::string character = utf8::encode({&code, 1});
        given["character"] = character;
        glyphs_[character] = studio.recipe(fillSvgTemplate(svg, style, given));
        // The key starts from the description alone, so each glyph's recipe is added for a change
        // in the drawing to count.
        key_.add(glyphs_[character].key);
    }
    if (glyphs_.empty())
        throw engine::Error("it has no characters");
}

Contents BitmapFont::bake() const {
    std::map<std::string, Frame> frames;
    for (const auto& [character, recipe] : glyphs_) {
        const Image cell = recipe.make();
        const bool blank = cell.inkBounds().empty();
        if (blank && character != " " && character != "\u3000")
            throw engine::Error("the glyph \"{}\" comes out empty", character);
        // `Frame::trim` leaves an empty picture whole, so a blank is first cut to one pixel, or it
        // would take a full cell of the sheet.
        frames[character] = Frame::trim(blank ? cell.cropped({0, 0, 1, 1}) : cell);
    }
    const Sheet sheet = Sheet::pack(frames);

    const auto pixels = [&](float units) { return int(std::lround(units * sheet.image.density)); };
    // Half of the spacing goes before the glyph and, since the advance holds all of it, half
    // after.
    const int penLeft = pixels(std::round(size_ * kPen.x) - spacing_ / 2);
    // Centres the digits in the line: at size 40 and line height 48, 80 - 14.8 - 24 puts the top
    // 41.2 units down the cell.
    const int lineTop = pixels(std::round(size_ * kPen.y) - size_ * kMiddle - lineHeight_ / 2);
    Json font{{"lineHeight", pixels(lineHeight_)}};
    for (const auto& [character, frame] : frames) {
        const Box& place = sheet.places.at(character);
        // Comes from the typeface and not the picture, so that a space keeps its width.
        const float advance = studio_.typeface(family_).advance(utf8::decode(character).front());
        font["glyphs"][character] = {{"rect", {place.x, place.y, place.width, place.height}},
                                     {"offset", {frame.left - penLeft, frame.top - lineTop}},
                                     {"advance", pixels(advance * size_ + spacing_)}};
    }
    return {engine::encodeDocument(font), encodePng(sheet.image)};
}

} // namespace bake
