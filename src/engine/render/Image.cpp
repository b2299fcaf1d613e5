#include "engine/render/Image.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"

#include <SDL_image.h>

#include <charconv>
#include <mutex>

namespace engine {
namespace {

using namespace std::string_view_literals;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4))
        value = value << 8 | byte;
    return value;
}

/// Walks the chunks of a PNG, refusing one that is cut short or absurdly large before the decoder allocates for it.
/// Returns the density that the file states.
float inspect(std::string_view png) {
    constexpr auto kSignature = "\x89PNG\r\n\x1a\n"sv;
    constexpr auto kDensityKey = "pixels-per-unit\0"sv;
    constexpr std::size_t kFraming = 12; // length, type and checksum
    if (!png.starts_with(kSignature))
        throw Error("not a PNG picture");

    float density = 1;
    png.remove_prefix(kSignature.size());
    while (png.size() >= kFraming && bigEndian(png) <= png.size() - kFraming) {
        const std::string_view type = png.substr(4, 4);
        const std::string_view data = png.substr(8, bigEndian(png));
        if (type == "IHDR" && data.size() >= 8 &&
            std::max(bigEndian(data), bigEndian(data.substr(4))) > Image::kMaxSide)
            throw Error("the picture is more than {} pixels across", Image::kMaxSide);
        if (type == "tEXt" && data.starts_with(kDensityKey))
            std::from_chars(data.data() + kDensityKey.size(), data.data() + data.size(), density);
        if (type == "IEND" && density > 0.01f && density < 100)
            return density;
        png.remove_prefix(data.size() + kFraming);
    }
    throw Error("the picture is damaged");
}

} // namespace

Image::Image(int width, int height, float density)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
      density_(density) {
    if (!surface_)
        throw Error("{}", SDL_GetError());
}

Image::Image(SDL_Surface* surface, float density) : surface_(surface, SDL_FreeSurface), density_(density) {
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4))
        surface_.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface_)
        throw Error("{}", SDL_GetError());
    // SDL premultiplies only ARGB, but all that matters is that alpha is the last byte in both.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(width(), height(), SDL_PIXELFORMAT_ARGB8888, pixels(), surface_->pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels(), surface_->pitch);
}

Image Image::load(const std::filesystem::path& file) {
    static std::once_flag decoderStarted;
    std::call_once(decoderStarted, IMG_Init, IMG_INIT_PNG);

    const std::string bytes = readFile(file);
    try {
        const float density = inspect(bytes);
        return Image(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"), density);
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

void Image::save(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0)
        throw Error("{}: {}", file.string(), SDL_GetError());
}

int Image::width() const {
    return surface_->w;
}

int Image::height() const {
    return surface_->h;
}

Color* Image::pixels() {
    return static_cast<Color*>(surface_->pixels);
}

const Color* Image::pixels() const {
    return static_cast<const Color*>(surface_->pixels);
}

} // namespace engine
