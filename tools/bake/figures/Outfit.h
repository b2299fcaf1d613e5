#pragma once

#include "bake/figures/Description.h"
#include "bake/figures/Drawing.h"
#include "bake/svg/Library.h"

namespace bake {

/// The variant of a piece that shows unless an animation asks for another.
inline constexpr char kPlainVariant[] = "normal";

/// The SVG files that a figure may draw on. Where ids clash, the later file wins.
struct Wardrobe {
    std::vector<const Library*> shared;
    std::vector<const Library*> own;
};

/// What a figure wears in one skin: which pieces go into each slot, and in what colours.
class Outfit {
public:
    /// Throws `engine::Error` if it wears something that is not there.
    Outfit(const Description& figure, const engine::Json& skin, Wardrobe wardrobe);
    ~Outfit();

    /// Whether any piece at all comes in this variant.
    bool knows(const std::string& variant) const;
    /// Null when the slot has nothing to show. Throws `engine::Error` for a colour or a reference that is unknown.
    std::unique_ptr<Drawing> drawing(const std::string& slot, const std::string& variant) const;

private:
    std::vector<std::string> layers(const std::string& slot, const std::string& variant) const;
    std::string kindOf(const std::string& slot) const;

    const Description& figure_;
    std::unique_ptr<engine::Json> wear_;
    Library palette_;
    std::vector<const Library*> own_;
    std::vector<const Library*> all_;
    std::set<std::string> classes_;
};

} // namespace bake
