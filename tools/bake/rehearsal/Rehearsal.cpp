/*
 * Draws previews of a cast's figures and lays them out on a contact sheet. `rehearse` gives each
 * animation a row of poses, while `lineUp` shows one pose of each figure, first in colour and then
 * blackened underneath. Both list their labelled exhibits first and then fill in the images
 * through `forEachExhibit`. That work runs in parallel, so a job may change nothing but its own
 * exhibit.
 */
#include "bake/rehearsal/Rehearsal.h"

#include "bake/contact/ContactSheet.h"
#include "bake/core/Parallel.h"
#include "bake/figures/Sitter.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Rect;

constexpr float kGap = 4;

/// Sitters in a row on one ground line, each as wide as it needs.
Image paintRow(const std::vector<Sitter>& sitters, float scale) {
    std::vector<Rect> places;
    // Heights grow upwards from the ground line at 0. Starting from 1 and 0 keeps that line inside
    // the row and the row at least a unit high, whatever the bounds are.
    float width = 0, top = 1, bottom = 0;
    for (const Sitter& sitter : sitters) {
        const Rect& place = places.emplace_back(sitter.bounds());
        width += place.width + kGap;
        top = std::max(top, place.top());
        bottom = std::min(bottom, place.y);
    }
    // Bounds from -5 to 120 at scale 2 give 251 rows of pixels, with the ground at row 240. The
    // extra row leaves room for the ground line when nothing reaches below it.
    Image row = Image::filled(int(std::ceil(width * scale)), int(std::ceil((top - bottom) * scale)) + 1);
    row.density = scale;
    row.draw(Image::filled(row.width, 1, engine::kBlack.withAlpha(70)), 0, int(top * scale));
    float left = 0;
    for (std::size_t index = 0; index < sitters.size(); ++index) {
        // Taking away `x` puts the left edge of the bounds, not the figure's origin, at `left`.
        // With `x` at -30 and `left` at 64 the origin lands at 94.
        sitters[index].paint(row, engine::Vec2(left - places[index].x, top) * scale, scale);
        left += places[index].width + kGap;
    }
    return row;
}

/// Evenly through the animation, except that the frame nearest to a hit is the hit itself.
std::vector<engine::Seconds> momentsOf(const engine::SkeletonAnimation& animation, int frames) {
    // Counting from 1 leaves out the start and includes the end: 8 frames of a 0.8 s animation
    // fall at 0.1, 0.2 and so on up to 0.8.
    std::vector<engine::Seconds> moments;
    for (int frame = 1; frame <= frames; ++frame)
        moments.push_back(animation.duration * frame / frames);
    // With those moments a hit at 0.33 s replaces 0.3, so the number of frames stays the same.
    if (const auto hit = animation.eventTime("hit"))
        *std::ranges::min_element(moments, {}, [&](auto moment) { return abs(moment - *hit); }) = *hit;
    return moments;
}

// Failures are gathered under the exhibit's label while the work runs, and the first line of them
// is thrown afterwards.
template <class Work>
void forEachExhibit(std::vector<Exhibit>& exhibits, unsigned threads, Work work) {
    Problems problems;
    inParallel(threads, exhibits, [&](Exhibit& exhibit) { problems.attempt(exhibit.label, [&] { work(exhibit); }); });
    if (const auto lines = problems.lines(); !lines.empty())
        throw engine::Error("{}", lines.front());
}

} // namespace

Image rehearse(const Cast& cast, const std::string& name, const RehearsalOptions& options) {
    const Figure& figure = cast.figure(name);
    const auto skeleton = figure.skeleton();
    std::vector<Exhibit> rows;
    for (const std::string& animation : options.animations)
        rows.push_back({animation});
    // Without a choice of animations the portrait and the `face.` ones are left out, though they
    // can still be asked for by name.
    if (rows.empty())
        for (const auto& animation : skeleton->animations)
            if (animation.name != "portrait" && !animation.name.starts_with("face."))
                rows.push_back({animation.name});

    forEachExhibit(rows, options.threads, [&](Exhibit& row) {
        const engine::SkeletonAnimation* animation = skeleton->findAnimation(row.label);
        if (!animation)
            throw engine::Error("there is no such animation");
        std::vector<Sitter> sitters;
        for (const engine::Seconds time : momentsOf(*animation, options.frames))
            sitters.emplace_back(figure, Shot{name, animation->name, time, options.skin});
        row.image = paintRow(sitters, options.scale);
        // Added last, because until here the label is the name by which the animation is looked
        // up.
        row.label += fmt::format(" {:.2f} s", animation->duration.count());
    });
    return contactSheet(std::move(rows), options.scale);
}

Image lineUp(const Cast& cast, const std::vector<std::string>& shots, const RehearsalOptions& options) {
    std::vector<Exhibit> exhibits;
    exhibits.reserve(shots.size());
    for (const std::string& shot : shots)
        exhibits.push_back({shot});
    if (shots.empty())
        for (const auto& [name, base] : cast.baked())
            if (cast.description(name).json->contains("ids"))
                exhibits.push_back({name});
    forEachExhibit(exhibits, options.threads, [&](Exhibit& exhibit) {
        // The label is the shot's text, so it both sets the pose and stays as the caption.
        Shot shot = Shot::parse(exhibit.label);
        const Sitter sitter(cast.figure(shot.figure), shot);
        const engine::Size size = sitter.bounds().size() * options.scale;
        exhibit.image = sitter.picture(int(size.width), int(size.height));
        exhibit.image.density = options.scale;
    });
    // The exhibits are not moved here, as the same images are turned into silhouettes next.
    const Image colours = contactSheet(exhibits, options.scale);
    for (Exhibit& exhibit : exhibits)
        for (engine::Color& pixel : exhibit.image.pixels)
            pixel = engine::kBlack.withAlpha(pixel.a);
    // The second sheet has the same labels and image sizes as the first, hence twice the height.
    Image page = Image::filled(colours.width, 2 * colours.height);
    page.draw(colours, 0, 0);
    page.draw(contactSheet(std::move(exhibits), options.scale), 0, colours.height);
    return page;
}

} // namespace bake
