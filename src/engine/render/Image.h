#pragma once

#include "engine/system/Color.h"
#include "engine/system/Geometry.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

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

    /// A picture is read reduced when it has more than this many pixels to a design unit than it can show; less is
    /// not worth a second image.
    static constexpr float kNegligibleExcess = 1.05f;
    /// The most a picture is reduced by in each direction. The baker rings every frame of a sheet with three copies of
    /// its edge: a pixel averaged from at most two, sampled between its neighbours, then never reaches the next frame.
    static constexpr float kMaxReduction = 2;

    /// Reads a PNG file. A picture of more than `detail` pixels to a design unit is read reduced towards that many
    /// (`reducedTo`), as it is decoded; 0 reads every picture whole. Throws `Error`, naming the file. Safe on any
    /// thread.
    static Image load(const std::filesystem::path& file, float detail = 0);
    /// Writes an opaque image as a PNG file. Throws `Error`, naming the file.
    void save(const std::filesystem::path& file) const;

    int width() const;
    int height() const;
    /// Pixels of the picture it stands for (`fullSize`) to a design unit.
    float density() const { return density_; }
    /// The size of the picture it stands for, in that picture's pixels: its own, unless it holds less detail.
    Size fullSize() const { return fullSize_.value_or(Size{float(width()), float(height())}); }
    /// Whether it holds less detail than the picture it stands for.
    bool reduced() const { return fullSize_.has_value(); }
    /// Has it stand for a picture of `size` pixels, of which it holds less detail.
    void standFor(Size size) { fullSize_ = size; }

    /// Each of `width` × `height` pixels the average over its area of this image, which is at least as large in each
    /// direction, in premultiplied colour. It stands for the same picture as this one.
    Image reducedTo(int width, int height) const;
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
    std::optional<Size> fullSize_;
    bool opaque_ = false;
};

} // namespace engine
