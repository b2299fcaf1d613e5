#pragma once

#include "engine/render/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

/// One line of text in a bitmap font, anchored at its centre.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string_view fontFile, std::string_view text = {});

    const std::string& text() const { return text_; }
    /// A character that the font lacks is logged as an error and left out.
    void setText(std::string_view text);

    Content content() const override { return {.text = text_}; }

protected:
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    std::vector<const BitmapFont::Glyph*> glyphs_;
};

} // namespace engine
