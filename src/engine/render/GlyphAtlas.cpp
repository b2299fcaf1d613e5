#include "engine/render/GlyphAtlas.h"

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kDensity = 2;
constexpr int kPageSide = 2048;
constexpr int kMaxPixelSize = 512;
constexpr int kMaxOutline = 64;
constexpr float kGap = 2;
constexpr std::size_t kMaxPages = 2;

} // namespace

const SpriteFrame& GlyphAtlas::glyph(Renderer& renderer, char32_t character, float fontSize, float outline) {
    const int pixelSize = std::clamp(int(std::lround(fontSize * kDensity)), 1, kMaxPixelSize);
    const int pixelOutline = std::clamp(int(std::lround(outline * kDensity)), 0, kMaxOutline);
    const auto [entry, isNew] =
        glyphs_.try_emplace(std::uint64_t(character) << 32 | std::uint64_t(pixelSize << 16 | pixelOutline));
    SpriteFrame& frame = entry->second;
    if (!isNew)
        return frame;

    if (const auto bitmap = Font::current().rasterise(character, pixelSize, pixelOutline)) {
        frame.pixels = allocate({float(bitmap->image.width()), float(bitmap->image.height())});
        frame.texture = pages_.back();
        frame.size = frame.pixels.size() * (1 / kDensity);
        frame.trimmed = {{bitmap->offset.x / kDensity, -bitmap->offset.y / kDensity - frame.size.height}, frame.size};
        renderer.write(*frame.texture, int(frame.pixels.x), int(frame.pixels.y), bitmap->image);
    }
    return frame;
}

void GlyphAtlas::trim() {
    if (pages_.size() > kMaxPages) {
        glyphs_.clear();
        pages_.clear();
    }
}

Rect GlyphAtlas::allocate(Size size) {
    if (cursor_.x + size.width + kGap > kPageSide) {
        cursor_ = {kGap, cursor_.y + shelfHeight_ + kGap};
        shelfHeight_ = 0;
    }
    if (pages_.empty() || cursor_.y + size.height + kGap > kPageSide) {
        pages_.push_back(std::make_shared<Texture>(Image(kPageSide, kPageSide, kDensity)));
        cursor_ = {kGap, kGap};
        shelfHeight_ = 0;
    }
    const Rect room(cursor_, size);
    cursor_.x += size.width + kGap;
    shelfHeight_ = std::max(shelfHeight_, size.height);
    return room;
}

} // namespace engine
