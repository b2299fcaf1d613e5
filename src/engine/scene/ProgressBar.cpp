/*
 * Draws the part of a sprite that the percentage calls for. Straight fills cut a rectangle from
 * one side, while the radial fill builds a fan of triangles around a hub. An empty bar draws
 * nothing and a full one is drawn as a plain sprite.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {

void ProgressBar::draw(Renderer& renderer, const Placement& placement) const {
    if (!picture() || !picture()->texture || percent_ <= 0)
        return;
    // An unsliced picture is cut by the same fraction as the bar, so it is revealed without
    // distortion; a sliced one is stretched whole into the shown part.
    const Rect shown = shownPartOf(contentSize());
    if (percent_ >= 100)
        Sprite::draw(renderer, placement);
    else if (fill_ == Fill::Radial)
        drawSweep(renderer, placement);
    else if (picture()->slice.empty())
        picture()->drawPart(renderer, placement.transform, shownPartOf(picture()->size), shown, paint(placement));
    else
        picture()->drawStretched(renderer, placement.transform, shown, paint(placement));
}

Rect ProgressBar::shownPartOf(Size size) const {
    const Size part = size * (percent_ / 100);
    switch (fill_) {
    case Fill::FromLeft: return {0, 0, part.width, size.height};
    // At 25 percent, a bar of 200 by 20 shows 50 from x = 150.
    case Fill::FromRight: return {size.width - part.width, 0, part.width, size.height};
    case Fill::FromBottom: return {0, 0, size.width, part.height};
    case Fill::FromTop: return {0, size.height - part.height, size.width, part.height};
    case Fill::Radial: break;
    }
    return {{}, size};
}

void ProgressBar::drawSweep(Renderer& renderer, const Placement& placement) const {
    const SpriteFrame& frame = *picture();
    const Rect area = frame.trimmed;
    // The hub is the picture's centre, held within the trimmed area so that the triangles stay
    // inside it.
    const Vec2 hub{std::clamp(frame.size.width / 2, area.x, area.right()),
                   std::clamp(frame.size.height / 2, area.y, area.top())};
    const auto vertex = [&, color = paint(placement).vertexColor()](Vec2 point) {
        return Vertex{point, color, frame.textureCoordinates(point)};
    };
    const Vec2 stretch{contentSize().width / frame.size.width, contentSize().height / frame.size.height};
    const Transform transform = placement.transform * Transform::of({}, 0, stretch);

    // Walks the rim clockwise from the top, a triangle to each side, until the hand crosses one.
    const float sweep = radians(percent_ * 3.6f);
    const Vec2 hand{std::sin(sweep), std::cos(sweep)};
    // Positive for points up to half a turn clockwise of the hand, negative for those as far
    // behind it.
    const auto ahead = [&](Vec2 point) { return hand.y * (point.x - hub.x) - hand.x * (point.y - hub.y); };
    const std::array<Vec2, 6> rim{{{hub.x, area.top()},
                                   {area.right(), area.top()},
                                   {area.right(), area.y},
                                   area.origin(),
                                   {area.x, area.top()},
                                   {hub.x, area.top()}}};
    for (std::size_t side = 0; side + 1 < rim.size(); ++side) {
        const Vec2 from = rim[side], to = rim[side + 1];
        // Both ends are tested because, past 50 percent, the first points of the rim also count as
        // ahead.
        const bool crossed = ahead(from) <= 0 && ahead(to) > 0;
        // At 25 percent the hand points right; with corners 50 above and below the hub, the share
        // is -50 / -100, the middle of the right side.
        const Vec2 end = crossed ? mix(from, to, ahead(from) / (ahead(from) - ahead(to))) : to;
        renderer.drawTriangles(frame.texture.get(), transform, std::array{vertex(hub), vertex(from), vertex(end)});
        if (crossed)
            return;
    }
}

} // namespace engine
