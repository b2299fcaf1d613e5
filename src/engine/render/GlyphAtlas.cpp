/*
 * Rasterises a character once for each pixel size and outline, copies it into a shared texture
 * page, and hands back the same frame from then on. `prepare` leaves orders in `orders_` under the
 * key that `glyph` looks up later; `glyph` takes the order, or rasterises on the spot, then gets
 * room from `allocate` and uploads the pixels. `trim` drops frames, orders and pages together, so
 * a reference from `glyph` is good only until then.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kDensity = 2;
constexpr int kPageSide = 2048;
constexpr int kMaxPixelSize = 512;
constexpr int kMaxOutline = 64;
constexpr float kGap = 2;
/// Each picture takes in the clear pixel on each side of it, out of the gap, so that the edges of its ink blend into
/// the clear as they are sampled between pixels.
constexpr float kMargin = 1;
static_assert(2 * kMargin <= kGap);
constexpr std::size_t kMaxPages = 2;
/// The most characters rasterised ahead and not yet drawn: those of text that is never shown wait no longer than
/// the pages.
constexpr std::size_t kMaxOrders = 4096;

} // namespace

const SpriteFrame& GlyphAtlas::glyph(Renderer& renderer, char32_t character, float fontSize, float outline) {
    const Key key = keyOf(character, fontSize, outline);
    // A blank keeps the frame as made here, so it is found next time and not rasterised again.
    const auto [entry, isNew] = glyphs_.try_emplace(key.id);
    SpriteFrame& frame = entry->second;
    if (!isNew)
        return frame;

    std::optional<Font::Bitmap> bitmap;
    if (const auto order = orders_.find(key.id); order != orders_.end()) {
        const std::shared_ptr<Font::Order> taken = std::move(order->second);
        orders_.erase(order);
        bitmap = Font::current().take(*taken);
    } else {
        bitmap = Font::current().rasterise(character, key.pixelSize, key.pixelOutline);
    }
    if (bitmap) {
        const Rect ink = allocate({float(bitmap->image.width()), float(bitmap->image.height())});
        frame.pixels = {ink.x - kMargin, ink.y - kMargin, ink.width + 2 * kMargin, ink.height + 2 * kMargin};
        // `allocate` may have just added a page, and its room is on the last one, so this must
        // come after it.
        frame.texture = pages_.back();
        frame.size = frame.pixels.size() * (1 / kDensity);
        const Vec2 corner = bitmap->offset - Vec2{kMargin, kMargin};
        // The offset counts down from the top of the line, but y here counts up, to the lower
        // edge. A 20 x 30 image at offset (3, 10) gives a size of 11 x 16 and an origin of (1,
        // -20.5).
        frame.trimmed = {{corner.x / kDensity, -corner.y / kDensity - frame.size.height}, frame.size};
        renderer.write(*frame.texture, int(ink.x), int(ink.y), bitmap->image);
    }
    return frame;
}

void GlyphAtlas::prepare(std::u32string_view characters, float fontSize, float outline) {
    for (const char32_t character : characters) {
        const Key key = keyOf(character, fontSize, outline);
        if (orders_.size() >= kMaxOrders)
            return;
        if (!glyphs_.contains(key.id) && !orders_.contains(key.id))
            orders_.emplace(key.id, Font::current().order(character, key.pixelSize, key.pixelOutline));
    }
}

void GlyphAtlas::trim() {
    if (pages_.size() > kMaxPages) {
        glyphs_.clear();
        orders_.clear();
        // With no pages left, the next `allocate` opens one and resets the cursor.
        pages_.clear();
    }
}

GlyphAtlas::Key GlyphAtlas::keyOf(char32_t character, float fontSize, float outline) {
    const int pixelSize = std::clamp(int(std::lround(fontSize * kDensity)), 1, kMaxPixelSize);
    const int pixelOutline = std::clamp(int(std::lround(outline * kDensity)), 0, kMaxOutline);
    // The clamps keep the outline within the low 16 bits and the size clear of the character.
    // Sizes 12 and 12.2 both round to 24 pixels and share a picture.
    return {std::uint64_t(character) << 32 | std::uint64_t(pixelSize << 16 | pixelOutline), pixelSize, pixelOutline};
}

Rect GlyphAtlas::allocate(Size size) {
    if (cursor_.x + size.width + kGap > kPageSide) {
        cursor_ = {kGap, cursor_.y + shelfHeight_ + kGap};
        shelfHeight_ = 0;
    }
    // Tested after the move to a new shelf, which may itself have run off the bottom.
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
