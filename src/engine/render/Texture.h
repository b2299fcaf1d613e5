#pragma once

#include "engine/render/Image.h"

#include <optional>

struct SDL_Texture;

namespace engine {

/// How many bits a picture was asked to be kept in. The renderers widen the narrow formats to 32 bits, so they would
/// lose colour and save nothing: the request is recorded, and every texture keeps its full colour.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

/// A picture that can be drawn. Its pixels move to the graphics card when it is first drawn, so a game that is only
/// stepped needs no display.
class Texture {
public:
    explicit Texture(Image image, PixelFormat format = PixelFormat::RGBA8888)
        : pixelSize_(float(image.width()), float(image.height())),
          density_(image.density()),
          format_(format),
          pending_(std::move(image)) {}

    Size pixelSize() const { return pixelSize_; }
    float density() const { return density_; }
    PixelFormat format() const { return format_; }

private:
    friend class Renderer;
    using Device = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    Texture(Device device, Size pixelSize, float density)
        : pixelSize_(pixelSize), density_(density), device_(std::move(device)) {}

    Size pixelSize_;
    float density_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    std::optional<Image> pending_;
    Device device_{nullptr, nullptr};
};

} // namespace engine
