#pragma once

#include "bake/figures/Figure.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

namespace bake {

/// How a figure is to be pictured: what follows the name in "xiaoqiao?anim=attack&time=0.3&view=bust".
struct Shot {
    std::string figure;
    std::string animation; ///< Its "portrait", or else its first, unless given.
    engine::Seconds time{};
    std::string skin;
    std::string face;
    std::string view = "full";
    bool flipped = false;

    /// Throws `engine::Error`.
    static Shot parse(std::string_view reference);
};

/// A figure holding a pose to be painted. Throws `engine::Error` for a name that the figure does not have.
class Sitter {
public:
    Sitter(const Figure& figure, Shot shot);

    /// Around all that shows, in design units from the feet.
    engine::Rect bounds() const;
    /// Paints the figure with its feet at the pixel `feet`, at `scale` pixels a unit.
    void paint(Image& canvas, engine::Vec2 feet, float scale) const;
    /// The shot's view, as large as fits, standing on the bottom edge.
    Image picture(int width, int height) const;

private:
    engine::Rect view() const;

    const Figure& figure_;
    Shot shot_;
    engine::SkeletonPlayer player_;
};

} // namespace bake
