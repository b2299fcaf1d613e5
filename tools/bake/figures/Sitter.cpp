/*
 * Poses a figure as a short reference asks and paints it into an image of a given size.
 * `Shot::parse` splits the reference into settings, and the constructor applies animation, time,
 * face and skin to the player. `picture` then gets the part to show from `view`, works out the
 * scale and the place of the feet, and leaves the rest to `paint`, which stamps the posed pieces
 * one over another. The `Sitter` keeps a reference to its figure, which has to outlive it.
 */
#include "bake/figures/Sitter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <ranges>

namespace bake {
namespace {

using engine::Color;
using engine::Error;
using engine::Rect;
using engine::Transform;
using engine::Vec2;

/// The view in which every figure is at its true size and place, with room to swing a weapon.
constexpr Rect kStage{-200, -20, 400, 360};
constexpr float kUsualDensity = 2;

/// Premultiplied red, green, blue and alpha, from 0 to 255.
using Paint = std::array<float, 4>;

// Blends the four pixels around `at`, whose centres lie at halves: `at.x` 2.0 takes half of pixel
// 1 and half of pixel 2. Pixels outside the image count as clear, so edges fade out. Weighting
// each colour by its alpha keeps clear pixels from tinting the result.
Paint sample(const Image& image, Vec2 at) {
    const int left = int(std::floor(at.x - 0.5f));
    const int top = int(std::floor(at.y - 0.5f));
    Paint paint{};
    for (int y = std::max(top, 0); y <= std::min(top + 1, image.height - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(left + 1, image.width - 1); ++x) {
            const Color color = image.at(x, y);
            const float cover =
                (1 - std::abs(at.x - 0.5f - float(x))) * (1 - std::abs(at.y - 0.5f - float(y))) * color.a / 255;
            paint = {paint[0] + color.r * cover, paint[1] + color.g * cover, paint[2] + color.b * cover,
                     paint[3] + 255 * cover};
        }
    return paint;
}

// Normal paint weakens what lies under it, while additive paint leaves that at full weight; the
// resulting alpha is the same. Over an opaque 100, a half-covering 200, premultiplied to 100, with
// an opaque white tint gives 100 + 50 = 150, or 100 + 100 = 200 when additive. Dividing by `total`
// undoes the premultiplication.
Color cover(Color under, const Paint& paint, Color tint, bool additive) {
    const float opacity = tint.a / 255.0f;
    const float alpha = paint[3] / 255 * opacity;
    const float kept = under.a / 255.0f * (1 - alpha);
    const float total = alpha + kept;
    const float weight = additive ? under.a / 255.0f : kept;
    const auto channel = [&](float over, float tinted, float below) {
        return engine::toChannel((over * tinted / 255 * opacity + below * weight) / total);
    };
    return {channel(paint[0], tint.r, under.r), channel(paint[1], tint.g, under.g), channel(paint[2], tint.b, under.b),
            engine::toChannel(255 * total)};
}

/// `place` takes the image's pixels to the canvas's.
void stamp(Image& canvas, const Image& image, const Transform& place, Color tint, bool additive) {
    // A piece squashed flat has no inverse and covers no area.
    const auto back = place.inverse();
    if (!back)
        return;
    // Clipping to the canvas keeps `canvas.at` in range below.
    const Rect area = place.bounds({0, 0, float(image.width), float(image.height)})
                          .intersection({0, 0, float(canvas.width), float(canvas.height)});
    // Walks the canvas and maps each pixel's centre back into the image, so that an enlarged or
    // turned piece has no holes.
    for (int y = int(area.y); float(y) < area.top(); ++y)
        for (int x = int(area.x); float(x) < area.right(); ++x)
            if (const Paint paint = sample(image, *back * Vec2(float(x) + 0.5f, float(y) + 0.5f)); paint[3] >= 1)
                canvas.at(x, y) = cover(canvas.at(x, y), paint, tint, additive);
}

/// A power of two, so that pictures of like sizes share their pieces.
float densityFor(float scale) {
    // An image may be enlarged by up to this much before the next density is taken: scale 1.1
    // gives density 1, scale 1.2 gives 2.
    constexpr float kTolerableStretch = 1.15f;
    return std::exp2(std::ceil(std::log2(scale / kTolerableStretch)));
}

} // namespace

Shot Shot::parse(std::string_view reference) {
    // Without a `?` the whole reference is the figure's name, and the loop below sees no settings.
    const std::size_t mark = std::min(reference.find('?'), reference.size());
    Shot shot{.figure = std::string(reference.substr(0, mark))};
    for (const auto part : std::views::split(reference.substr(std::min(mark + 1, reference.size())), '&')) {
        const std::string_view setting(part.begin(), part.end());
        const std::string_view name = setting.substr(0, setting.find('='));
        const std::string_view value = setting.substr(std::min(name.size() + 1, setting.size()));
        // A time must use up its whole text, so `1.5s` is refused. An empty one needs its own
        // check, because reading nothing also stops at `value.end()`, and `from_chars` accepts
        // `inf` and `nan`, hence `isfinite`.
        double seconds = 0;
        if (name == "anim")
            shot.animation = value;
        else if (name == "skin")
            shot.skin = value;
        else if (name == "face")
            shot.face = value;
        else if (name == "view")
            shot.view = value;
        else if (setting == "flip")
            shot.flipped = true;
        else if (name == "time" && !value.empty() &&
                 std::from_chars(value.begin(), value.end(), seconds).ptr == value.end() && std::isfinite(seconds))
            shot.time = engine::Seconds(seconds);
        else
            throw Error("\"{}\" is not one of anim=, time=, skin=, face=, view= and flip", setting);
    }
    return shot;
}

Sitter::Sitter(const Figure& figure, Shot shot) : figure_(figure), shot_(std::move(shot)), player_(figure.skeleton()) {
    const auto play = [this](const std::string& animation, std::size_t track) {
        if (!player_.hasAnimation(animation))
            throw Error("{} has no animation \"{}\"", shot_.figure, animation);
        player_.setAnimation(animation, {.track = track});
    };
    // Without a request, `portrait` is preferred, then the skeleton's first animation. A figure
    // that has none keeps the pose in which the player starts.
    if (!shot_.animation.empty())
        play(shot_.animation, 0);
    else if (const auto& all = player_.data().animations; !all.empty())
        play(player_.hasAnimation("portrait") ? "portrait" : all.front().name, 0);
    // The face goes on its own track after the seek, so `time` is applied while only the main
    // animation is set.
    player_.seek(shot_.time);
    if (!shot_.face.empty())
        play("face." + shot_.face, 1);
    if (!shot_.skin.empty()) {
        if (!player_.data().findSkin(shot_.skin))
            throw Error("{} has no skin \"{}\"", shot_.figure, shot_.skin);
        player_.setSkin(shot_.skin);
    }
}

Rect Sitter::bounds() const {
    // Turned pieces make their boxes a poor guide, so the pixels are looked at, coarsely.
    constexpr int kStride = 3;
    // Samples lie 3 pixels apart, which is 1.5 units at density 2, so on an unscaled piece this
    // margin covers ink that falls between them.
    constexpr float kMargin = 2;
    constexpr float kFar = 1e6f;
    // The box starts inside out, so a pose without a visible pixel ends as an empty rectangle,
    // which `picture` refuses.
    Vec2 low(kFar, kFar);
    Vec2 high = -low;
    for (const auto& piece : player_.pieces()) {
        const auto& [image, rect] = figure_.raster(player_.data().frames[piece.frame], kUsualDensity);
        for (int y = 0; y < image.height; y += kStride)
            for (int x = 0; x < image.width; x += kStride)
                if (image.at(x, y).a > 0) {
                    // Image rows count down from the rectangle's top: with `rect.x` -10 and a top
                    // of 40, pixel (6, 9) lies at (-7, 35.5) on the bone.
                    const Vec2 point =
                        piece.transform * (Vec2(rect.x, rect.top()) + Vec2(float(x), float(-y)) / kUsualDensity);
                    low = {std::min(low.x, point.x - kMargin), std::min(low.y, point.y - kMargin)};
                    high = {std::max(high.x, point.x + kMargin), std::max(high.y, point.y + kMargin)};
                }
    }
    return low.x < high.x ? Rect::between(low, high) : Rect{};
}

void Sitter::paint(Image& canvas, Vec2 feet, float scale) const {
    const float density = densityFor(scale);
    // The negative y scale turns the figure's y up into the canvas's y down, and a flip mirrors x
    // about the feet.
    const Transform toCanvas = Transform::of(feet, 0, {shot_.flipped ? -scale : scale, -scale});
    for (const auto& piece : player_.pieces()) {
        const auto& [image, rect] = figure_.raster(player_.data().frames[piece.frame], density);
        const Transform toBone = Transform::of({rect.x, rect.top()}, 0, Vec2(1, -1) / density);
        // Read the product from the right: image pixel to bone, bone to figure, figure to canvas.
        stamp(canvas, image, toCanvas * piece.transform * toBone, piece.color, piece.additive);
    }
}

Image Sitter::picture(int width, int height) const {
    const Rect shown = view();
    if (shown.empty() || width <= 0 || height <= 0)
        throw Error("nothing of {} shows", shot_.figure);
    const float scale = std::min(float(width) / shown.width, float(height) / shown.height);
    // Subtracting this centres the view, and it has to change sign with a flip, or the view's
    // centre would land on the wrong side of the feet.
    const float middle = shown.centre().x * (shot_.flipped ? -scale : scale);
    Image image = Image::filled(width, height);
    // The view's bottom edge sits on the image's, with spare height left above. For the stage at
    // 200 by 300 the scale is 0.5 and the feet land at (100, 290), so y -20 falls on 300.
    paint(image, {float(width) / 2 - middle, float(height) + shown.y * scale}, scale);
    return image;
}

// `full` and `stage` are tested first, so a description's own view under either name is not
// reached.
Rect Sitter::view() const {
    if (shot_.view == "full")
        return bounds();
    if (shot_.view == "stage")
        return kStage;
    const Description& description = figure_.description();
    if (!description["views"].contains(shot_.view))
        throw Error("{} has no view \"{}\"", shot_.figure, shot_.view);
    const engine::Json& view = description["views"][shot_.view];
    if (!description["bones"].contains(view["bone"]))
        throw Error("views: {}: there is no bone {}", shot_.view, view["bone"].dump());
    const auto box = view["box"].get<Rect>();
    const Transform bone = player_.boneTransform(view["bone"].get<std::string>());
    // The box is relative to the bone, in the description's units with y down. With unit 0.5 and
    // an unturned bone at (10, 100) scaled by 2, a centre of (0, -30) becomes (0, 15) and lands at
    // (10, 130), while a 40 by 40 box stays 40 by 40. A turned bone moves the box but does not
    // tilt it.
    return Rect::around(bone * (box.centre() * Vec2(1, -1) * description.unit()),
                        box.size() * (description.unit() * bone.xAxis.length()));
}

} // namespace bake
