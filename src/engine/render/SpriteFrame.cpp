/*
 * Turns rectangles of a picture, in design units from the bottom left, into textured quads for
 * `Renderer::drawQuad`. Stretched and tiled drawing is split into calls of `drawPart`, which drops
 * the trimmed margins and scales what is left. Every quad gets its texture corners from
 * `textureCoordinates`. Grey drawing swaps in a second frame with a texture of its own, built at
 * the first need and kept in `greyed`.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {
namespace {

const SpriteFrame& greyVersion(Renderer& renderer, const SpriteFrame& frame) {
    if (!frame.greyed) {
        Image image = renderer.readBack(*frame.texture, frame.pixels);
        // The weights add up to 256, so the shift by 8 keeps white at 255 and no result exceeds
        // the brightest channel. Alpha is left alone.
        for (Color& pixel : std::span(image.pixels(), std::size_t(image.width()) * image.height()))
            pixel.r = pixel.g = pixel.b = std::uint8_t((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        auto grey = std::make_shared<SpriteFrame>(frame);
        grey->texture = std::make_shared<Texture>(std::move(image));
        // The new texture holds this frame's pixels alone, so they start at its corner; size,
        // trimming and slices stay as copied.
        grey->pixels = {{}, frame.pixels.size()};
        frame.greyed = std::move(grey);
    }
    return *frame.greyed;
}

/// The four cuts across a length; borders that do not fit shrink alike.
std::array<float, 4> cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 8 and 12 over a length of 10 are halved to 4 and 6: the two inner cuts meet at 4
    // and the middle is empty.
    const float squeeze = borders > length ? length / borders : 1;
    return {start, start + firstBorder * squeeze, start + length - lastBorder * squeeze, start + length};
}

} // namespace

SpriteFrame SpriteFrame::whole(std::string name, std::shared_ptr<Texture> texture) {
    if (!texture)
        return {.name = std::move(name)};
    const Size size = texture->pixelSize() * (1 / texture->density());
    // Taken before `texture` is moved from in the next statement.
    const Rect pixels{{}, texture->pixelSize()};
    return {std::move(name), std::move(texture), pixels, size, {{}, size}};
}

Vec2 SpriteFrame::textureCoordinates(Vec2 point) const {
    const float density = texture->density();
    // Points count upwards and texture rows downwards, hence the distance from `trimmed.top()`.
    // With `trimmed` from 4 to 14, density 2 and `pixels.y` 20, the point at 4 lies on row 20 + 10
    // * 2 = 40.
    return {(pixels.x + (point.x - trimmed.x) * density) / texture->pixelSize().width,
            (pixels.y + (trimmed.top() - point.y) * density) / texture->pixelSize().height};
}

void SpriteFrame::draw(Renderer& renderer, const Transform& transform, const Paint& paint) const {
    if (!texture)
        return;
    const SpriteFrame& frame = paint.grey ? greyVersion(renderer, *this) : *this;
    renderer.drawQuad(frame.texture.get(), transform, trimmed, frame.textureCoordinates(trimmed.origin()),
                      frame.textureCoordinates({trimmed.right(), trimmed.top()}), paint.vertexColor());
}

void SpriteFrame::drawPart(Renderer& renderer, const Transform& transform, const Rect& from, const Rect& to,
                           const Paint& paint) const {
    const Rect part = from.intersection(trimmed);
    if (!texture || part.empty() || to.empty())
        return;
    const SpriteFrame& frame = paint.grey ? greyVersion(renderer, *this) : *this;
    // The scale comes from `from`, not from the trimmed part, so margins keep their share of `to`.
    // If `from` spans 0 to 10, `trimmed` starts at 2 and `to` spans 0 to 20, the quad covers 4 to
    // 20.
    const Vec2 stretch{to.width / from.width, to.height / from.height};
    const Vec2 low = part.origin();
    const Vec2 high{part.right(), part.top()};
    const Rect target =
        Rect::between(to.origin() + (low - from.origin()) * stretch, to.origin() + (high - from.origin()) * stretch);
    renderer.drawQuad(frame.texture.get(), transform, target, frame.textureCoordinates(low),
                      frame.textureCoordinates(high), paint.vertexColor());
}

void SpriteFrame::drawStretched(Renderer& renderer, const Transform& transform, const Rect& to,
                                const Paint& paint) const {
    if (slice.empty())
        return drawPart(renderer, transform, {{}, size}, to, paint);
    const auto fromX = cuts(0, size.width, slice.left, slice.right);
    const auto fromY = cuts(0, size.height, slice.bottom, slice.top);
    const auto toX = cuts(to.x, to.width, slice.left, slice.right);
    const auto toY = cuts(to.y, to.height, slice.bottom, slice.top);
    // Row 0 is the bottom one. Cells that squeezed or missing borders leave empty are skipped by
    // `drawPart`.
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            drawPart(renderer, transform,
                     Rect::between({fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}),
                     Rect::between({toX[column], toY[row]}, {toX[column + 1], toY[row + 1]}), paint);
}

void SpriteFrame::drawTiled(Renderer& renderer, const Transform& transform, const Rect& to, const Paint& paint) const {
    // A size of zero would keep the loops below from ever advancing.
    if (size.empty())
        return;
    for (float y = to.y; y < to.top(); y += size.height)
        for (float x = to.x; x < to.right(); x += size.width) {
            // Tiles start at the bottom left and are cut at the right and top: a width of 10 over
            // 25 gives 10, 10 and 5, unscaled.
            const Rect tile = Rect({x, y}, size).intersection(to);
            drawPart(renderer, transform, {{}, tile.size()}, tile, paint);
        }
}

} // namespace engine
