#pragma once

#include "bake/core/Plan.h"
#include "bake/svg/Studio.h"

namespace bake {

/// Some characters of a typeface, each drawn in one style through an SVG template.
class BitmapFont {
public:
    /// Throws `engine::Error` if the description is wrong.
    BitmapFont(const engine::Json& description, const Studio& studio);

    const Key& key() const { return key_; }
    /// The `.fnt` and its picture.
    Contents bake() const;

private:
    const Studio& studio_;
    std::string family_;
    /// In units.
    float size_ = 0;
    float spacing_ = 0;
    float lineHeight_ = 0;
    /// By character, in UTF-8.
    std::map<std::string, Recipe<Image>> glyphs_;
    Key key_;
};

} // namespace bake
