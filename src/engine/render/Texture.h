#pragma once

#include "engine/render/Image.h"
#include "engine/system/Error.h"
#include "engine/system/LiveCount.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

struct SDL_Texture;

namespace engine {

/// How many bits a picture was asked to be kept in. The renderers widen the narrow formats to 32 bits, so they would
/// lose colour and save nothing: the request is recorded, and every texture keeps its full colour.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

/// A picture that can be drawn. Its pixels move to the graphics card when it is first drawn, so a game that is only
/// stepped needs no display. One made of a reduced image keeps the size and density of the picture it stands for,
/// which its frames and texture coordinates are given in, and has the card hold only the pixels of the image.
class Texture {
public:
    explicit Texture(Image image, PixelFormat format = PixelFormat::RGBA8888)
        : pixelSize_(image.fullSize()),
          devicePixels_(image.reduced() ? std::optional(Size(float(image.width()), float(image.height())))
                                        : std::nullopt),
          density_(image.density()),
          format_(format),
          opaque_(image.opaque()),
          pending_(std::move(image)) {}

    /// A texture of `pixelSize` whose pixels are only what is pasted onto it: the rest is never drawn.
    Texture(Size pixelSize, float density) : pixelSize_(pixelSize), density_(density) {}

    /// How many textures exist, in the cache and out of it, the screen's layers among them.
    static std::size_t liveCount() { return LiveCount<Texture>::now(); }

    Size pixelSize() const { return pixelSize_; }
    float density() const { return density_; }
    /// The size of the pixels that the graphics card holds: less than `pixelSize` if it is reduced.
    Size devicePixelSize() const { return devicePixels_.value_or(pixelSize_); }
    /// Whether it holds less detail than its picture has: then nothing can be pasted onto it.
    bool reduced() const { return devicePixels_.has_value(); }
    PixelFormat format() const { return format_; }
    /// Whether every pixel is known to be opaque, so that it hides whatever it is drawn over.
    bool opaque() const { return opaque_; }
    /// Differs between any two textures, and changes whenever pixels are replaced: two frames that draw the same
    /// triangles with textures of the same versions look alike.
    std::uint64_t version() const { return version_; }

    /// Whether it has gone to the graphics card.
    bool sent() const { return bool(device_); }
    /// The pixels while they have not yet gone to the graphics card: those of a picture that was only loaded ahead.
    const Image* unsentPixels() const { return pending_ ? &*pending_ : nullptr; }

    /// Replaces the pixels that `image` covers when its top left corner is at (`x`, `y`). They reach the graphics card
    /// before the texture is next drawn. Throws `Error` if it is reduced.
    void paste(int x, int y, Image image) {
        refuseIfReduced();
        version_ = nextVersion();
        opaque_ = opaque_ && image.opaque();
        if (!pending_) {
            pastes_.push_back({x, y, std::move(image)});
            return;
        }
        for (int row = 0; row < image.height(); ++row)
            std::copy_n(&image.at(0, row), image.width(), &pending_->at(x, y + row));
    }

    /// Makes a texture of pastes alone `height` pixels tall, as long as it has not gone to the graphics card. Returns
    /// whether it did.
    bool growTo(int height) {
        if (device_ || pending_)
            return false;
        pixelSize_.height = float(height);
        version_ = nextVersion();
        return true;
    }

private:
    friend class Renderer;
    /// Pixels in the picture's own positions cannot be put onto fewer.
    void refuseIfReduced() const {
        if (reduced())
            throw Error("pixels cannot be pasted onto a picture of {} x {} held at {} x {}", pixelSize_.width,
                        pixelSize_.height, devicePixelSize().width, devicePixelSize().height);
    }
    static std::uint64_t nextVersion() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    using Device = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    Texture(Device device, Size pixelSize, float density)
        : pixelSize_(pixelSize), density_(density), device_(std::move(device)) {}

    Size pixelSize_;
    std::optional<Size> devicePixels_; ///< If reduced.
    float density_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    bool opaque_ = false;
    std::optional<Image> pending_;
    struct Paste {
        int x, y;
        Image image;
    };
    std::vector<Paste> pastes_; ///< Made after the pixels went to the graphics card, or onto a texture of pastes.
    Device device_{nullptr, nullptr};
    std::uint64_t version_ = nextVersion();
    [[no_unique_address]] LiveCount<Texture> census_;
};

} // namespace engine
