/*
 * Looks up the glyphs of a text once, when it is set, and then draws them side by side from the
 * stored list.
 */
#include "engine/scene/BitmapLabel.h"

#include "engine/system/ResourceCache.h"
#include "engine/system/Utf8.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view fontFile, std::string_view text)
    : font_(ResourceCache::current().get<BitmapFont>(fontFile)) {
    setAnchor(kAnchorCentre);
    setText(text);
}

void BitmapLabel::setText(std::string_view text) {
    text_ = text;
    glyphs_.clear();
    // Without a font the text is still kept, but nothing is drawn and the size stays as it was.
    if (!font_)
        return;
    float width = 0;
    for (const char32_t character : utf8::decode(text_)) {
        const auto glyph = font_->glyphs.find(character);
        if (glyph == font_->glyphs.end()) {
            log::error("{} has no \"{}\"", font_->path, utf8::encode({&character, 1}));
            continue;
        }
        // The pointers lead into the font's own glyphs, which `font_` keeps alive.
        glyphs_.push_back(&glyph->second);
        width += glyph->second.advance;
    }
    setNaturalSize({width, font_->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const Placement& placement) const {
    Transform pen = placement.transform;
    for (const BitmapFont::Glyph* glyph : glyphs_) {
        glyph->frame.draw(renderer, pen, {placement.tint});
        // Moving along the transform's own x axis keeps turned or scaled text on its line.
        pen.origin += pen.xAxis * glyph->advance;
    }
}

} // namespace engine
