#pragma once

#include "engine/system/Color.h"
#include "engine/system/Geometry.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace engine {

/// Pixels in memory, with premultiplied alpha, in rows from the top.
class Image {
public:
    static constexpr int kMaxSide = 4096;

    /// A transparent image.
    Image(int width, int height, float density = 1);
    /// Takes over a surface with straight alpha in any format.
    explicit Image(SDL_Surface* surface, float density = 1);

    /// Reads a PNG file. Throws `Error`, naming the file. Safe on any thread.
    static Image load(const std::filesystem::path& file);
    /// Writes an opaque image as a PNG file. Throws `Error`, naming the file.
    void save(const std::filesystem::path& file) const;

    int width() const;
    int height() const;
    /// Pixels to a design unit.
    float density() const { return density_; }
    /// Known to have no pixel that is in the least transparent: so far, only of a file read whole.
    bool opaque() const { return opaque_; }

    Color* pixels();
    const Color* pixels() const;
    Color& at(int x, int y) { return pixels()[y * width() + x]; }
    Color at(int x, int y) const { return pixels()[y * width() + x]; }

private:
    /// Takes over `pixels`, from `malloc`, in premultiplied RGBA rows without gaps.
    Image(void* pixels, int width, int height, float density);

    std::unique_ptr<void, void (*)(void*)> memory_{nullptr, std::free}; ///< Unless the surface owns its pixels.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
    float density_;
    bool opaque_ = false;
};

} // namespace engine
