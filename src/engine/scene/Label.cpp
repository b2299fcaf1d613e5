/*
 * Breaks, measures and draws text. A new text, style or font size runs `layOut`, which stores the
 * lines, their widths and the overall shrink, then asks the atlas for the glyphs. Drawing reads
 * those results and adds alignment, colour and the shown count. Lines stay in unshrunk units, so
 * `shrink_` enters only where sizes are reported and where drawing places them.
 */
#include "engine/scene/Label.h"

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/LineBreaking.h"
#include "engine/system/Utf8.h"

namespace engine {
namespace {

// Inside an outline the font's strokes look thin, so they are thickened by this much.
constexpr float kOutlinedWeight = 0.5f;

/// Calls `pass(outline, inOutlineColor)` for each layer of a text, from the bottom up. All the outlines come first, or
/// each would cut into the character before it.
template <class Pass>
void forEachPass(const TextStyle& style, Pass&& pass) {
    if (style.outline > 0)
        pass(style.outline, true);
    // An outline of 2 gives passes of 2, 0.5 and 0; one of 0.3 gives only 0.3 and 0, since a
    // thickened fill would cover it.
    if (style.outline > kOutlinedWeight)
        pass(kOutlinedWeight, false);
    pass(0.0f, false);
}

/// How much of the room beside a line lies to its left.
float alignShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

} // namespace

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
    setAnchor(kAnchorCentre);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

void Label::setFontSize(float fontSize) {
    style_.fontSize = fontSize;
    layOut();
}

void Label::layOut() {
    Font& font = Font::current();
    lines_.clear();
    float widest = 0;
    const std::u32string text = utf8::decode(text_);
    std::size_t start = 0;
    for (std::u32string& characters : breakLines(text, style_.fontSize, style_.wrap)) {
        // Between two lines lies the newline or the spaces that they were broken at.
        start = std::min(text.find(characters, start), text.size());
        const float width = font.width(characters, style_.fontSize);
        widest = std::max(widest, width);
        const std::size_t length = characters.size();
        lines_.push_back({std::move(characters), width, start});
        start += length;
    }
    // A widest line of 200 against a `maxWidth` of 100 gives 0.5; text that fits is never
    // enlarged.
    shrink_ = style_.maxWidth > 0 && widest > style_.maxWidth ? style_.maxWidth / widest : 1;
    textSize_ = Size{widest, font.lineHeight(style_.fontSize) + lineAdvance() * float(lines_.size() - 1)} * shrink_;
    // `wrap` holds the width open even when each line is shorter, so that alignment has room to
    // act.
    setNaturalSize({std::max(textSize_.width, style_.wrap * shrink_), textSize_.height});
    prepareGlyphs();
}

void Label::prepareGlyphs() const {
    if (!GlyphAtlas::running())
        return;
    GlyphAtlas& atlas = GlyphAtlas::current();
    forEachPass(style_, [&](float outline, bool) {
        for (const Line& line : lines_)
            atlas.prepare(line.characters, style_.fontSize, outline);
    });
}

Node::Content Label::content() const {
    return {.text = shownCount_ ? utf8::prefix(text_, *shownCount_) : text_};
}

Rect Label::inkBounds() const {
    // A line height of 32 at font size 26 leaves 3 above and 3 below, or half that at a shrink of
    // 0.5.
    const float leading = (Font::current().lineHeight(style_.fontSize) - style_.fontSize) / 2 * shrink_;
    const Size room = contentSize();
    return {(room.width - textSize_.width) * alignShare(style_.align), room.height - textSize_.height + leading,
            textSize_.width, std::max(textSize_.height - 2 * leading, 0.0f)};
}

float Label::lineAdvance() const {
    return style_.lineSpacing > 0 ? style_.lineSpacing * style_.fontSize : Font::current().lineHeight(style_.fontSize);
}

void Label::draw(Renderer& renderer, const Placement& placement) const {
    // Moves the origin to the top left corner and scales by the shrink, so glyphs are placed in
    // layout units, with y falling below zero.
    const Transform fromTopLeft = placement.transform * Transform::of({0, contentSize().height}, 0, {shrink_, shrink_});
    forEachPass(style_, [&](float outline, bool inOutlineColor) {
        drawGlyphs(renderer, fromTopLeft, outline,
                   (inOutlineColor ? style_.outlineColor : style_.color) * placement.tint);
    });
}

void Label::drawGlyphs(Renderer& renderer, const Transform& transform, float outline, Color color) const {
    const float share = alignShare(style_.align);
    Vec2 pen;
    const std::size_t shown = shownCount_.value_or(std::u32string::npos);
    for (const Line& line : lines_) {
        // The transform will shrink this again, so the room is enlarged first: 100 at a shrink of
        // 0.5 is 200, and a centred line of 120 starts at 40.
        pen.x = (contentSize().width / shrink_ - line.width) * share;
        for (std::size_t index = 0; index < line.characters.size() && line.start + index < shown; ++index) {
            const char32_t character = line.characters[index];
            GlyphAtlas::current()
                .glyph(renderer, character, style_.fontSize, outline)
                .draw(renderer, transform * Transform::of(pen), {color});
            pen.x += Font::current().advance(character, style_.fontSize);
        }
        pen.y -= lineAdvance();
    }
}

} // namespace engine
