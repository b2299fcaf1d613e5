#include "engine/render/SheetAtlas.h"

#include "engine/render/TextureCache.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
/// A page is only as tall as its shelves, in steps of this many rows, until it goes to the graphics card: most are far
/// from full. Until then it holds only the sheets pasted onto it.
constexpr int kPageRows = 256;
/// Copies of the edge around each sheet: a sample near its border then reads what it would read from the sheet alone.
constexpr int kRing = 2;

SheetAtlas* gathering_ = nullptr;

int rowsFor(float height) {
    return std::min((int(std::ceil(height)) + kPageRows - 1) / kPageRows * kPageRows, kPageSide);
}

/// `image` with its outermost pixels repeated `kRing` times on every side.
Image ringed(const Image& image) {
    Image result(image.width() + 2 * kRing, image.height() + 2 * kRing, image.density());
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            result.at(x, y) =
                image.at(std::clamp(x - kRing, 0, image.width() - 1), std::clamp(y - kRing, 0, image.height() - 1));
    return result;
}

} // namespace

SheetAtlas::SheetAtlas() {
    if (!gathering_)
        gathering_ = this;
}

SheetAtlas::~SheetAtlas() {
    if (gathering_ == this)
        gathering_ = nullptr;
}

SheetAtlas* SheetAtlas::gathering() {
    return gathering_;
}

SpriteSheet SheetAtlas::read(std::string_view path) {
    const std::string picture = std::filesystem::path(path).replace_extension(".png").string();
    // A picture that a loading screen has read ahead is not read again, unless it was reduced for drawing alone.
    const std::shared_ptr<Texture> loaded = TextureCache::current().find(picture);
    const Image* image = loaded && !loaded->reduced() ? loaded->unsentPixels() : nullptr;
    std::optional<Image> decoded;
    if (!image) {
        try {
            image = &decoded.emplace(TextureCache::current().read(picture));
        } catch (const Error&) {
            // The sheet alone reports what is wrong with its picture.
            return readSpriteSheet(path);
        }
    }
    const auto place = allocate({float(image->width()), float(image->height())}, image->density());
    if (!place)
        return readSpriteSheet(path);
    auto& [page, corner] = *place;
    page->texture->paste(int(corner.x), int(corner.y), ringed(*image));
    return readSpriteSheet(path, page->texture,
                           {corner + Vec2{kRing, kRing}, {float(image->width()), float(image->height())}});
}

void SheetAtlas::sendAhead() const {
    for (const Page& page : pages_)
        TextureCache::current().sendAhead(page.texture);
}

std::optional<std::pair<SheetAtlas::Page*, Vec2>> SheetAtlas::allocate(Size size, float density) {
    const Size room{size.width + 2 * kRing, size.height + 2 * kRing};
    if (room.width > kPageSide || room.height > kPageSide)
        return std::nullopt;
    // Pages that no frame shows any more are let go.
    std::erase_if(pages_, [](const Page& page) { return page.texture.use_count() == 1; });
    for (Page& page : pages_) {
        if (page.texture->density() != density)
            continue;
        if (page.cursor.x + room.width > kPageSide)
            page = {page.texture, {0, page.cursor.y + page.shelfHeight}, 0};
        const float bottom = page.cursor.y + room.height;
        if (bottom > kPageSide || (bottom > page.texture->pixelSize().height && !page.texture->growTo(rowsFor(bottom))))
            continue;
        const Vec2 corner = page.cursor;
        page.cursor.x += room.width;
        page.shelfHeight = std::max(page.shelfHeight, room.height);
        return std::pair{&page, corner};
    }
    pages_.push_back({std::make_shared<Texture>(Size{float(kPageSide), float(rowsFor(room.height))}, density),
                      {room.width, 0},
                      room.height});
    return std::pair{&pages_.back(), Vec2{}};
}

} // namespace engine
