/*
 * Collects a frame's drawing and hands it to SDL in one go. Drawing calls add vertices, already in
 * pixels, to waiting batches of one texture each; `flush` turns the batches into recorded
 * commands, in order with the clears and changes of target; `send` plays the record to SDL once a
 * frame. Since nothing is drawn before that, a frame can be started again under an opaque picture,
 * or dropped when it equals the one shown. `beginFrame` comes first, then the drawing, then
 * `capture` if wanted, and a present last.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Window.h"
#include "engine/system/Error.h"

#include <SDL.h>

#include <array>
#include <bit>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// `send` passes arrays of `Vertex` to SDL as arrays of `SDL_Vertex`, so the two must have the same
// layout.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, textureCoordinates) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect wholePixels(const Rect& rect) {
    const auto round = [](float value) { return int(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.top()) - round(rect.y)};
}

int pitchOf(const Image& image) {
    return image.width() * int(sizeof(Color));
}

// The same factors serve colour and alpha, which is right for premultiplied pixels.
SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// The result depends on the order of the values, so the same commands in another order give
// another fingerprint.
void mix(std::uint64_t& into, std::uint64_t value) {
    into ^= value + 0x9e3779b97f4a7c15 + (into << 6) + (into >> 2);
}

// Hashes the items' bytes as they lie in memory, so `Item` has to be a plain type without padding.
template <class Item>
std::uint64_t hashOf(const std::vector<Item>& items) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item)});
}

void mix(std::uint64_t& into, const Rect& rect) {
    for (const float value : {rect.x, rect.y, rect.width, rect.height})
        mix(into, std::bit_cast<std::uint32_t>(value));
}

} // namespace

// The largest whole-pixel rectangle of the picture's shape, centred in the window. A 1600 × 900
// picture in a 1920 × 1200 window is scaled by 1.2 to 1920 × 1080 and placed at (0, 60). Neither
// side falls below one pixel, even in a window of no size; the picture's own sides must not be
// zero.
Rect letterbox(Size picture, Size window) {
    const Size fitted = picture * std::min(window.width / picture.width, window.height / picture.height);
    const Size size{std::max(std::round(fitted.width), 1.f), std::max(std::round(fitted.height), 1.f)};
    return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

Renderer::Renderer(Window& window, Size visibleSize) : device_(window.device()), visibleSize_(visibleSize) {}

// Forgets everything batched and recorded so far. The batches are emptied and `waiting_` is zeroed
// before `setTarget`, whose `flush` would otherwise record the old drawing again. The vectors keep
// their memory for the new frame.
void Renderer::restartFrame() {
    for (std::size_t index = 0; index < waiting_; ++index) {
        batches_[index].vertices.clear();
        batches_[index].indices.clear();
    }
    waiting_ = 0;
    drawCalls_ = 0;
    recorded_ = 0;
    setTarget({});
    record(Command::Kind::Clear).clear = {0, 0, 0, 255};
}

void Renderer::beginFrame() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device_, &width, &height);
    const Rect viewport = letterbox(visibleSize_, {float(width), float(height)});
    // Spare layers are as large as the viewport they were made for, so a new size makes them
    // useless.
    if (viewport.size() != viewport_.size())
        spareLayers_.clear();
    viewport_ = viewport;
    scale_ = {viewport.width / visibleSize_.width, viewport.height / visibleSize_.height};
    sent_ = false;
    restartFrame();
}

void Renderer::present() {
    flush();
    send();
    SDL_RenderPresent(device_);
    // No fingerprint was taken of this frame, so the next `presentIfChanged` has nothing to match
    // and presents.
    shown_.reset();
}

// Reduces the recorded commands to one number and presents when it differs from that of the last
// frame shown. Textures count by their version, which `write` renews, so a change of pixels shows
// even where the geometry is the same. Returns whether it presented.
bool Renderer::presentIfChanged() {
    flush();
    std::uint64_t fingerprint = 0;
    mix(fingerprint, viewport_);
    for (std::size_t index = 0; index < recorded_; ++index) {
        const Command& command = commands_[index];
        mix(fingerprint, std::uint64_t(command.kind));
        switch (command.kind) {
        case Command::Kind::Target:
            mix(fingerprint, command.target.layer ? command.target.layer->version() : 0);
            // No clip is hashed as an empty rectangle at (-1, -1), which no real clip equals:
            // those are at least a pixel in size.
            mix(fingerprint, command.target.clip.value_or(Rect{{-1, -1}, {}}));
            break;
        case Command::Kind::Clear: mix(fingerprint, std::bit_cast<std::uint32_t>(command.clear)); break;
        case Command::Kind::Geometry:
            mix(fingerprint, command.texture ? command.texture->version() : 0);
            mix(fingerprint, std::uint64_t(command.blend));
            mix(fingerprint, hashOf(command.vertices));
            mix(fingerprint, hashOf(command.indices));
            break;
        }
    }
    // A frame that `capture` has already sent is presented even if it matches.
    if (!sent_ && shown_ == fingerprint)
        return false;
    send();
    SDL_RenderPresent(device_);
    shown_ = fingerprint;
    return true;
}

// Has to come after the frame's last drawing, since `send` works once a frame, and before it is
// presented, since SDL does not keep the back buffer's contents after that.
Image Renderer::capture() {
    flush();
    send();
    Image image(int(viewport_.width), int(viewport_.height), scale_.y);
    // Without a rectangle SDL reads the current viewport, so the image holds the picture without
    // the bars around it.
    if (SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels(), pitchOf(image)) != 0)
        throw Error("cannot read the screen: {}", SDL_GetError());
    return image;
}

void Renderer::drawQuad(Texture* texture, const Transform& transform, const Rect& rect, Vec2 bottomLeft, Vec2 topRight,
                        Color color) {
    // This test is in design units, before any conversion to pixels, so a quad out of sight costs
    // no batch.
    if (!transform.bounds(rect).intersects({{}, visibleSize_}))
        return;
    const Vec2 corner = transform * rect.origin();
    const Vec2 across = transform.xAxis * rect.width;
    const Vec2 up = transform.yAxis * rect.height;
    const std::array corners{toPixels(corner), toPixels(corner + across), toPixels(corner + across + up),
                             toPixels(corner + up)};
    const Bounds bounds = Bounds::around(corners);
    // What an opaque picture covers on the screen is never seen: the frame starts again under it.
    const bool square = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    // The bounds of a turned quad can cover the screen while its corners leave parts open, so only
    // an upright one counts. In a layer or under a clip, what was drawn elsewhere must survive.
    if (square && color.a == 255 && (!texture || texture->opaque()) && !target_.layer && !target_.clip &&
        bounds.left <= 0 && bounds.bottom <= 0 && bounds.right >= viewport_.width && bounds.top >= viewport_.height)
        restartFrame();
    Batch& batch = batchFor(texture, bounds);
    const int first = int(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), {{corners[0], color, bottomLeft},
                                                 {corners[1], color, {topRight.x, bottomLeft.y}},
                                                 {corners[2], color, topRight},
                                                 {corners[3], color, {bottomLeft.x, topRight.y}}});
    // Two triangles that share the diagonal from the first corner to the third. Indices count from
    // the start of the batch: a second quad has 4, 5, 6 and 4, 6, 7.
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Each three vertices are one triangle. They are gone through twice, because `batchFor` needs the
// bounds of them all before it can choose a batch.
void Renderer::drawTriangles(Texture* texture, const Transform& transform, std::span<const Vertex> vertices) {
    if (vertices.empty())
        return;
    const Vec2 first = toPixels(transform * vertices.front().position);
    Bounds bounds{first.x, first.y, first.x, first.y};
    for (const Vertex& vertex : vertices.subspan(1)) {
        const Vec2 point = toPixels(transform * vertex.position);
        bounds.include({point.x, point.y, point.x, point.y});
    }
    Batch& batch = batchFor(texture, bounds);
    for (const Vertex& vertex : vertices) {
        batch.indices.push_back(int(batch.vertices.size()));
        batch.vertices.push_back({toPixels(transform * vertex.position), vertex.color, vertex.textureCoordinates});
    }
}

void Renderer::setReordering(bool reordering) {
    // What waits was batched under the old setting and must not be joined by drawing under the new
    // one.
    flush();
    reordering_ = reordering;
}

// Clips nest: the area is cut down to the clip already in force, or to the viewport if there is
// none. When less than a pixel is left, `content` is not called at all.
void Renderer::drawClipped(const Rect& area, const Drawing& content) {
    const Target outer = target_;
    const Rect pixels = Rect::between(toPixels({area.x, area.top()}), toPixels({area.right(), area.y}));
    const Rect clip = pixels.intersection(outer.clip.value_or(Rect({}, viewport_.size())));
    // To SDL, an empty clip means no clipping.
    if (clip.width < 1 || clip.height < 1)
        return;
    setTarget({outer.layer, clip});
    content();
    setTarget(outer);
}

// Draws the content into one layer and the stencil into a second, then uses the second to scale
// what the first holds by the stencil's alpha, or by one minus it if inverted. Content of alpha
// 200 under a stencil of alpha 51 keeps 200 × 51 / 255 = 40, or 160 when inverted. The result then
// goes over the outer target.
void Renderer::drawMasked(const Drawing& stencil, bool inverted, const Drawing& content) {
    const auto maskedContent = [&] {
        content();
        withLayer(stencil,
                  [&](Texture& mask) { drawLayer(mask, inverted ? Blend::KeepUncovered : Blend::KeepCovered); });
    };
    withLayer(maskedContent, [this](Texture& layer) { drawLayer(layer, Blend::Over); });
}

void Renderer::drawTurned(float axisX, float degrees, const Drawing& content) {
    // Textures are mapped without perspective, so the sheet is cut into cells too small for that to show.
    constexpr int kColumns = 64, kRows = 24;
    constexpr float kEdgeOnBrightness = 0.7f;
    // The eye stands twice the visible width from the sheet, and a point is magnified by that
    // distance over its own. With a width of 1000, a point 400 right of the axis, turned by 30
    // degrees, comes 200 nearer: 2000 / 1800, or about 1.11 times as large.
    const float eyeDistance = 2 * visibleSize_.width;
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    const Vec2 pivot{axisX, visibleSize_.height / 2};
    const std::uint8_t light = toChannel(255 * mix(kEdgeOnBrightness, 1.f, std::abs(cosine)));

    const auto corner = [&](int column, int row) {
        const Vec2 fraction{float(column) / kColumns, float(row) / kRows};
        const Vec2 flat = visibleSize_.at(fraction) - pivot;
        // The lower limit of 1 keeps the divisor from reaching zero or changing sign for a point
        // at or behind the eye.
        const float magnified = eyeDistance / std::max(eyeDistance - flat.x * sine, 1.f);
        return Vertex{
            pivot + Vec2{flat.x * cosine, flat.y} * magnified, {light, light, light}, {fraction.x, 1 - fraction.y}};
    };
    withLayer(content, [&](Texture& layer) {
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row) {
                // The opposite corners of a cell, which both of its triangles share.
                const Vertex low = corner(column, row), high = corner(column + 1, row + 1);
                drawTriangles(&layer, {},
                              std::array{low, corner(column + 1, row), high, low, high, corner(column, row + 1)});
            }
    });
}

void Renderer::write(Texture& texture, int x, int y, const Image& image) {
    texture.refuseIfReduced();
    // At once, ahead of the frame's drawing: what is written here is new, so what was drawn before did not use it.
    const SDL_Rect area{x, y, image.width(), image.height()};
    SDL_UpdateTexture(deviceOf(texture), &area, image.pixels(), pitchOf(image));
    // A new version tells `presentIfChanged` that frames using this texture have changed.
    texture.version_ = Texture::nextVersion();
    // Writing can take opacity away but not bring it back, since the rest of the texture may still
    // be transparent.
    texture.opaque_ = texture.opaque_ && image.opaque();
}

Image Renderer::readBack(Texture& texture, const Rect& pixels) {
    // The rectangle is in the picture's pixels; a reduced texture gives it at the detail it holds, standing for the
    // rectangle's size, so that it makes a texture whose frames are given as the picture's.
    const Size full = texture.pixelSize(), held = texture.devicePixelSize();
    // For a picture of 2000 × 1000 held at 1000 × 500 the scale is 0.5, so a rectangle at x 200
    // and 100 wide is read from x 100, 50 wide.
    const Vec2 scale{held.width / full.width, held.height / full.height};
    const SDL_Rect source = wholePixels(texture.reduced() ? Rect{{pixels.x * scale.x, pixels.y * scale.y},
                                                                 {pixels.width * scale.x, pixels.height * scale.y}}
                                                          : pixels);
    const Size size{float(std::max(source.w, 1)), float(std::max(source.h, 1))};
    Image image(int(size.width), int(size.height), texture.density());
    if (texture.reduced())
        image.standFor(pixels.size());
    // SDL reads pixels from the current render target and not from a texture, so the part is first
    // copied into a target of its own.
    Texture copy(createDevice(SDL_TEXTUREACCESS_TARGET, size), size, texture.density());
    // At once, beside the frame's drawing, which has its own target.
    apply({&copy});
    // Without blending, the copy takes over colour and alpha just as they are.
    setBlend(deviceOf(texture), Blend::Replace);
    SDL_RenderCopy(device_, deviceOf(texture), &source, nullptr);
    SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels(), pitchOf(image));
    apply(target_);
    return image;
}

// Gives the caller ownership of a new SDL texture, which is destroyed along with its
// `Texture::Device`. Its contents are undefined until they are uploaded or cleared.
Texture::Device Renderer::createDevice(int access, Size pixelSize) {
    Texture::Device texture(
        SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, access, int(pixelSize.width), int(pixelSize.height)),
        SDL_DestroyTexture);
    if (!texture)
        throw Error("the graphics card refuses a texture: {}", SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Brings the texture up to date on the card and returns it. The device is made at first use; the
// whole pending image goes up first and then the pastes in order, so that a later paste covers an
// earlier one. The copies in memory are released afterwards.
SDL_Texture* Renderer::deviceOf(Texture& texture) {
    // Straight to the card: going through `write` would come back here for the pastes still waiting.
    const auto upload = [&texture](int x, int y, const Image& image) {
        const SDL_Rect area{x, y, image.width(), image.height()};
        SDL_UpdateTexture(texture.device_.get(), &area, image.pixels(), pitchOf(image));
    };
    if (!texture.device_) {
        texture.device_ = createDevice(SDL_TEXTUREACCESS_STATIC, texture.devicePixelSize());
        if (texture.pending_)
            upload(0, 0, *texture.pending_);
        texture.pending_.reset();
    }
    const auto pastes = std::move(texture.pastes_);
    texture.pastes_.clear();
    for (const Texture::Paste& paste : pastes)
        upload(paste.x, paste.y, paste.image);
    return texture.device_.get();
}

// Colours are premultiplied, so `Over` adds the source unscaled. The two `Keep` modes add nothing
// of the source and only scale what is there by its alpha. SDL keeps the mode with the texture, or
// with the renderer for geometry without one.
void Renderer::setBlend(SDL_Texture* texture, Blend blend) {
    const SDL_BlendMode mode = [blend] {
        switch (blend) {
        case Blend::Over: return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case Blend::KeepCovered: return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
        case Blend::KeepUncovered: return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case Blend::Replace: break;
        }
        return SDL_BLENDMODE_NONE;
    }();
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(device_, mode);
}

void Renderer::setTarget(const Target& target) {
    // Waiting batches belong to the old target and must be recorded before the change.
    flush();
    target_ = target;
    record(Command::Kind::Target).target = target;
}

// The target is set first, because SDL changes the viewport and clip along with it. A layer is
// used whole; the window is drawn to inside the letterbox.
void Renderer::apply(const Target& target) {
    SDL_SetRenderTarget(device_, target.layer ? target.layer->device_.get() : nullptr);
    const SDL_Rect viewport = wholePixels(viewport_);
    SDL_RenderSetViewport(device_, target.layer ? nullptr : &viewport);
    const SDL_Rect clip = wholePixels(target.clip.value_or(Rect{}));
    SDL_RenderSetClipRect(device_, target.clip ? &clip : nullptr);
}

// Lends a layer to `content` to draw in, then to `use` to draw from with the outer target back in
// place. The layer leaves the spare list meanwhile, so a nested call gets another. It starts
// without a clip; an outer clip takes effect when `use` draws the layer.
void Renderer::withLayer(const Drawing& content, const std::function<void(Texture&)>& use) {
    if (spareLayers_.empty())
        spareLayers_.push_back(std::make_unique<Texture>(
            Texture(createDevice(SDL_TEXTUREACCESS_TARGET, viewport_.size()), viewport_.size(), scale_.y)));
    std::unique_ptr<Texture> layer = std::move(spareLayers_.back());
    spareLayers_.pop_back();

    const Target outer = target_;
    setTarget({layer.get()});
    // A reused layer still holds its last picture.
    record(Command::Kind::Clear).clear = {0, 0, 0, 0};
    content();
    setTarget(outer);
    use(*layer);
    // Batches that draw from the layer must be recorded before it is spare again, or its next
    // user's clear would come ahead of them.
    flush();
    spareLayers_.push_back(std::move(layer));
}

void Renderer::drawLayer(Texture& layer, Blend blend) {
    // Only the layer is blended with `blend`.
    flush();
    drawQuad(&layer, {}, {{}, visibleSize_}, {0, 1}, {1, 0}, kWhite);
    flush(blend);
}

// There must be at least one point, as the bounds start from the first.
Renderer::Bounds Renderer::Bounds::around(std::span<const Vec2> points) {
    Bounds bounds{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Vec2 point : points.subspan(1))
        bounds.include({point.x, point.y, point.x, point.y});
    return bounds;
}

void Renderer::Bounds::include(const Bounds& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

bool Renderer::Bounds::nearTo(const Bounds& other) const {
    // A pixel apart is near enough: edges that meet may share the pixels along them.
    return left <= other.right + 1 && other.left <= right + 1 && bottom <= other.top + 1 && other.bottom <= top + 1;
}

// Finds a batch for a drawing with these bounds, or starts one. The newest batch is joined if its
// texture matches. With reordering, older ones are tried too, as long as the drawing is near none
// of the batches it would slip beneath, so nothing visibly changes places.
Renderer::Batch& Renderer::batchFor(Texture* texture, const Bounds& bounds) {
    // How many batches back a drawing looks for its texture, which bounds the cost of a crowded frame.
    constexpr std::size_t kLookBack = 64;
    std::size_t chosen = waiting_;
    if (waiting_ > 0 && batches_[waiting_ - 1].texture == texture)
        chosen = waiting_ - 1;
    else if (reordering_)
        for (std::size_t later = waiting_; later > 0 && waiting_ - later < kLookBack; --later) {
            const Batch& batch = batches_[later - 1];
            // The texture is compared before the bounds: overlapping its own batch does no harm,
            // as the drawing is appended there and still comes out on top.
            if (batch.texture == texture) {
                chosen = later - 1;
                break;
            }
            if (batch.bounds.nearTo(bounds))
                break;
        }
    if (chosen == waiting_) {
        if (waiting_ == batches_.size())
            batches_.emplace_back();
        batches_[waiting_].texture = texture;
        // A reused batch still has the bounds of its earlier use, so they are replaced, not
        // extended.
        batches_[waiting_].bounds = bounds;
        ++waiting_;
    }
    Batch& batch = batches_[chosen];
    batch.bounds.include(bounds);
    return batch;
}

void Renderer::flush(Blend blend) {
    for (std::size_t index = 0; index < waiting_; ++index) {
        Batch& batch = batches_[index];
        if (batch.indices.empty())
            continue;
        Command& command = record(Command::Kind::Geometry);
        command.texture = batch.texture;
        command.blend = blend;
        // `record` has just emptied the command's vectors, so the swap leaves the batch empty,
        // with memory to reuse, and copies no vertices.
        std::swap(command.vertices, batch.vertices);
        std::swap(command.indices, batch.indices);
        ++drawCalls_;
    }
    waiting_ = 0;
}

// Takes the next command, reusing those of earlier frames. Only the kind and the geometry are
// reset; target, clear colour, texture and blend may be left over, so the caller must set what its
// kind uses.
Renderer::Command& Renderer::record(Command::Kind kind) {
    if (recorded_ == commands_.size())
        commands_.emplace_back();
    Command& command = commands_[recorded_++];
    command.kind = kind;
    command.vertices.clear();
    command.indices.clear();
    return command;
}

void Renderer::send() {
    if (std::exchange(sent_, true))
        return;
    for (std::size_t index = 0; index < recorded_; ++index) {
        const Command& command = commands_[index];
        switch (command.kind) {
        case Command::Kind::Target: apply(command.target); break;
        // SDL clears the whole target regardless of viewport and clip, so the window's bars turn
        // black as well.
        case Command::Kind::Clear:
            SDL_SetRenderDrawColor(device_, command.clear.r, command.clear.g, command.clear.b, command.clear.a);
            SDL_RenderClear(device_);
            break;
        case Command::Kind::Geometry: {
            // Textures are created and uploaded here, when a command first needs them. The blend
            // is set for every command because the same texture may have been drawn with another.
            SDL_Texture* texture = command.texture ? deviceOf(*command.texture) : nullptr;
            setBlend(texture, command.blend);
            SDL_RenderGeometry(device_, texture, reinterpret_cast<const SDL_Vertex*>(command.vertices.data()),
                               int(command.vertices.size()), command.indices.data(), int(command.indices.size()));
            break;
        }
        }
    }
}

} // namespace engine
