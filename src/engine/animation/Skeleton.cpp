/*
 * Loads a figure's skeleton and sheet as one cached bundle, and draws the pieces that the
 * inherited player has posed. A piece names its frame by index, so the bundle's pictures have to
 * stay in the order of the skeleton's own list of frame names.
 */
#include "engine/animation/Skeleton.h"

#include "engine/render/SheetAtlas.h"
#include "engine/system/ResourceCache.h"

namespace engine {
namespace {

// Adding a piece to itself this often takes all but its outline to white, and stays within the figure's batch.
constexpr int kFlashPasses = 3;

// The player wears the first skin from the start, so even an empty skeleton needs one.
std::shared_ptr<const SkeletonData> noSkeleton() {
    return std::make_shared<SkeletonData>(SkeletonData{.skins = {{}}});
}

} // namespace

struct Skeleton::Files {
    explicit Files(std::string_view base) : data(SkeletonData::load(base)) {
        const std::string sheetPath = std::string(base) + ".plist";
        SheetAtlas* atlas = SheetAtlas::gathering();
        const SpriteSheet sheet = atlas ? atlas->read(sheetPath) : readSpriteSheet(sheetPath);
        // Resolving every name here makes a missing frame fail the load, and lets `draw` index
        // without a check.
        for (const std::string& name : data->frames) {
            const auto frame = sheet.find(name);
            if (frame == sheet.end())
                throw Error("{}: there is no frame \"{}\"", sheetPath, name);
            frames.push_back(frame->second);
        }
    }

    std::shared_ptr<const SkeletonData> data;
    std::vector<Picture> frames;
};

std::shared_ptr<const void> Skeleton::readAhead(std::string_view base) {
    return ResourceCache::current().get<Files>(base);
}

Skeleton::Skeleton(std::string_view base) : Skeleton(base, ResourceCache::current().get<Files>(base)) {}

// The base is built before `files_` takes over the parameter, so `files->data` can still be read
// here.
Skeleton::Skeleton(std::string_view base, std::shared_ptr<const Files> files)
    : SkeletonPlayer(files ? files->data : noSkeleton()), base_(base), files_(std::move(files)) {
    everyFrame([this](Seconds elapsed) { update(elapsed); });
}

Node::Content Skeleton::content() const {
    return {.picture = base_, .text = std::string(animation())};
}

void Skeleton::draw(Renderer& renderer, const Placement& placement) const {
    // Without files the skeleton has no slots and so no pieces, and `files_` is not touched.
    for (const Piece& piece : pieces()) {
        const SpriteFrame& frame = *files_->frames[piece.frame];
        const Transform transform = placement.transform * piece.transform;
        const Color tint = piece.color * placement.tint;
        frame.drawPart(renderer, transform, {{}, frame.size}, piece.rect, {tint, piece.additive, grey_});
        // Additive pieces are left out of the flash. The white follows the piece's own alpha, so a
        // half-faded piece flashes half as strongly.
        for (int pass = 0; flash_ > 0 && !piece.additive && pass < kFlashPasses; ++pass)
            frame.drawPart(renderer, transform, {{}, frame.size}, piece.rect,
                           {kWhite.withAlpha(toChannel(tint.a * flash_)), true, grey_});
    }
}

} // namespace engine
