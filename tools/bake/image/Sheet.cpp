/*
 * Packs named frames into one picture and writes the document that tells where each of them lies
 * in it. Packing tries one sheet width after another, keeps the cheapest arrangement, and copies
 * the frames in with their borders, noting their places; the description then reads those places
 * back. Rectangles carry no names, so they are matched to frames purely by the order of the map.
 */
#include "bake/image/Sheet.h"

#include "engine/system/Document.h"

#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

/// Copies of its edge around each frame: enough that a picture averaged down by up to two, and then sampled between
/// its pixels at any magnification, mixes nothing of the next frame into a frame's edge.
constexpr int kBorder = 3;
constexpr int kWidthStep = 32;

/// One way to lay the frames out.
struct Arrangement {
    // One for each frame, in the order of the map, with the border counted in.
    std::vector<stbrp_rect> rects;
    int width = 0;
    int height = 0;

    /// The area, with a little against long strips, which fit fewer graphics cards.
    double cost() const { return double(width) * height + 0.05 * std::pow(std::max(width, height), 2); }
};

// Tries one width, with the height free up to `kMaxSide`, and gives nothing if some rectangle
// finds no room. The size of the result is what the rectangles really cover: if a try at 512 ends
// with its rightmost edge at 490, the sheet is 490 wide.
std::optional<Arrangement> arrange(std::vector<stbrp_rect> rects, int width) {
    // With as many nodes as the target is wide, the packer need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kMaxSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), int(rects.size())))
        return std::nullopt;
    Arrangement result{std::move(rects)};
    for (const stbrp_rect& rect : result.rects) {
        result.width = std::max(result.width, rect.x + rect.w);
        result.height = std::max(result.height, rect.y + rect.h);
    }
    return result;
}

Arrangement bestArrangement(const std::map<std::string, Frame>& frames) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    for (const auto& [name, frame] : frames) {
        // A frame of 10 x 20 takes up 16 x 26.
        rects.push_back({.w = frame.image.width + 2 * kBorder, .h = frame.image.height + 2 * kBorder});
        area += double(rects.back().w) * rects.back().h;
    }

    // On equal cost the narrower sheet stays, as a later one must be strictly cheaper. A sheet of
    // 200 x 200 costs 40000 + 2000 and so beats one of 100 x 400, at 40000 + 8000, though their
    // areas are equal.
    std::optional<Arrangement> best;
    for (int width = kWidthStep; width <= kMaxSide; width += kWidthStep)
        if (auto tried = arrange(rects, width); tried && (!best || tried->cost() < best->cost()))
            best = std::move(tried);
    if (!best)
        throw engine::Error("its {} frames do not fit in {} x {} pixels (their area alone is {:.0f}% of that)",
                            frames.size(), kMaxSide, kMaxSide, 100 * area / kMaxSide / kMaxSide);
    return *best;
}

// `place` is where the picture itself goes, without the border, so this writes `kBorder` pixels
// beyond it on each side. Clamping makes columns -3 to -1 read column 0. The image needs at least
// one pixel each way.
void pasteExtruded(Image& sheet, const Image& image, const Box& place) {
    for (int y = -kBorder; y < image.height + kBorder; ++y)
        for (int x = -kBorder; x < image.width + kBorder; ++x)
            sheet.at(place.x + x, place.y + y) =
                image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

} // namespace

Sheet Sheet::pack(const std::map<std::string, Frame>& frames) {
    // There must be at least one frame; its density becomes that of the sheet.
    const auto& [firstName, first] = *frames.begin();
    for (const auto& [name, frame] : frames)
        if (frame.image.density != first.image.density)
            throw engine::Error("a sheet has one density, but {} has {} and {} has {}", firstName, first.image.density,
                                name, frame.image.density);

    const Arrangement arrangement = bestArrangement(frames);
    Sheet sheet{Image::filled(arrangement.width, arrangement.height)};
    sheet.image.density = first.image.density;
    // The packer hands the rectangles back in the order it was given them, so the two walks stay
    // in step.
    auto rect = arrangement.rects.begin();
    for (const auto& [name, frame] : frames) {
        const Box place{rect->x + kBorder, rect->y + kBorder, frame.image.width, frame.image.height};
        pasteExtruded(sheet.image, frame.image, place);
        sheet.places[name] = place;
        ++rect;
    }
    return sheet;
}

// `frames` must hold no name that was not packed, as `at` throws for one that has no place.
std::string Sheet::describe(const std::map<std::string, Frame>& frames) const {
    engine::Json list;
    for (const auto& [name, frame] : frames) {
        const Box& place = places.at(name);
        list[name] = {{"rect", {place.x, place.y, place.width, place.height}},
                      {"offset", {frame.left, frame.top}},
                      {"size", {frame.fullWidth, frame.fullHeight}}};
        if (frame.image.slice)
            list[name]["slice"] = *frame.image.slice;
    }
    return engine::encodeDocument({{"frames", list}});
}

} // namespace bake
