#include "engine/render/Image.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"

#include <SDL_image.h>
#include <libdeflate.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine {
namespace {

using namespace std::string_view_literals;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4))
        value = value << 8 | byte;
    return value;
}

constexpr int kChannels = 4;

/// What the chunks of a PNG say of its pixels.
struct Header {
    float density = 1;
    std::uint32_t width = 0, height = 0;
    /// Eight bits to a channel, red, green, blue and alpha, rows not interlaced: the form that the baker writes.
    bool plainRgba = false;
    std::vector<std::string_view> data; ///< The compressed rows, in pieces.
};

/// Walks the chunks of a PNG, refusing one that is cut short or absurdly large before the decoder allocates for it.
Header inspect(std::string_view png) {
    constexpr auto kSignature = "\x89PNG\r\n\x1a\n"sv;
    constexpr auto kDensityKey = "pixels-per-unit\0"sv;
    constexpr std::size_t kFraming = 12; // length, type and checksum
    if (!png.starts_with(kSignature))
        throw Error("not a PNG picture");

    Header header;
    png.remove_prefix(kSignature.size());
    while (png.size() >= kFraming && bigEndian(png) <= png.size() - kFraming) {
        const std::string_view type = png.substr(4, 4);
        const std::string_view data = png.substr(8, bigEndian(png));
        if (type == "IHDR" && data.size() >= 8) {
            header.width = bigEndian(data);
            header.height = bigEndian(data.substr(4));
            if (std::max(header.width, header.height) > Image::kMaxSide)
                throw Error("the picture is more than {} pixels across", Image::kMaxSide);
            // Depth 8, colour type 6; deflate, filters by row, no interlacing.
            header.plainRgba = data.substr(8) == "\x08\x06\0\0\0"sv && header.width > 0 && header.height > 0;
        }
        if (type == "IDAT")
            header.data.push_back(data);
        // The chunks that the pixels come from must be whole.
        if ((type == "IHDR" || type == "IDAT") &&
            libdeflate_crc32(0, png.data() + 4, data.size() + 4) != bigEndian(png.substr(8 + data.size())))
            throw Error("the picture is damaged");
        if (type == "tEXt" && data.starts_with(kDensityKey))
            std::from_chars(data.data() + kDensityKey.size(), data.data() + data.size(), header.density);
        if (type == "IEND" && header.density > 0.01f && header.density < 100)
            return header;
        png.remove_prefix(data.size() + kFraming);
    }
    throw Error("the picture is damaged");
}

std::uint8_t paeth(std::uint8_t left, std::uint8_t above, std::uint8_t corner) {
    const int guess = left + above - corner;
    const int toLeft = std::abs(guess - left), toAbove = std::abs(guess - above), toCorner = std::abs(guess - corner);
    if (toLeft <= toAbove && toLeft <= toCorner)
        return left;
    return toAbove <= toCorner ? above : corner;
}

/// Undoes the filter of one row of `stride` bytes, given the row above it already undone (zeros for the first).
void unfilter(std::uint8_t filter, const std::uint8_t* __restrict in, const std::uint8_t* __restrict above,
              std::uint8_t* __restrict out, std::size_t stride) {
    switch (filter) {
    case 0: std::memcpy(out, in, stride); return;
    case 1:
        std::memcpy(out, in, kChannels);
        for (std::size_t i = kChannels; i < stride; ++i)
            out[i] = std::uint8_t(in[i] + out[i - kChannels]);
        return;
    case 2:
        for (std::size_t i = 0; i < stride; ++i)
            out[i] = std::uint8_t(in[i] + above[i]);
        return;
    case 3:
        for (std::size_t i = 0; i < kChannels; ++i)
            out[i] = std::uint8_t(in[i] + above[i] / 2);
        for (std::size_t i = kChannels; i < stride; ++i)
            out[i] = std::uint8_t(in[i] + (out[i - kChannels] + above[i]) / 2);
        return;
    case 4:
        for (std::size_t i = 0; i < kChannels; ++i)
            out[i] = std::uint8_t(in[i] + above[i]);
        for (std::size_t i = kChannels; i < stride; ++i)
            out[i] = std::uint8_t(in[i] + paeth(out[i - kChannels], above[i], above[i - kChannels]));
        return;
    default: throw Error("the picture is damaged");
    }
}

/// Straight alpha to premultiplied, each channel times alpha over 255 rounded down, as the renderers' own conversion
/// does. Red and blue are worked out together in the halves of one word, and x / 255 is (x + 1 + x / 256) / 256 for
/// every product of two bytes.
/// Returns the least alpha.
std::uint8_t premultiply(const std::uint8_t* __restrict in, std::uint8_t* __restrict out, std::size_t count) {
    std::uint32_t allAlpha = 0xff;
    for (std::size_t pixel = 0; pixel < count; ++pixel) {
        std::uint32_t straight = 0;
        std::memcpy(&straight, in + pixel * kChannels, kChannels);
        const std::uint32_t alpha = straight >> 24;
        allAlpha &= alpha;
        std::uint32_t redBlue = (straight & 0x00ff00ff) * alpha;
        std::uint32_t green = ((straight >> 8) & 0xff) * alpha;
        redBlue = ((redBlue + 0x00010001 + ((redBlue >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
        green = ((green + 1 + (green >> 8)) >> 8) & 0xff;
        const std::uint32_t premultiplied = redBlue | green << 8 | alpha << 24;
        std::memcpy(out + pixel * kChannels, &premultiplied, kChannels);
    }
    return std::uint8_t(allAlpha);
}

/// Averages the premultiplied rows of a picture over the area of each pixel of a smaller one. Positions are in 4096ths
/// of a pixel of the smaller picture, so that each of its pixels takes exactly 4096 × 4096 parts of the larger, and
/// its sums of products of bytes fit in 32 bits: two channels are summed in the halves of one word. A row of the
/// larger is summed across into its row of the smaller, then added to the pixels below it, and a row of the smaller is
/// written once the last row that covers it is in.
class Reducer {
public:
    Reducer(int fromWidth, int fromHeight, int toWidth, int toHeight, std::uint8_t* out)
        : across_(spans(fromWidth, toWidth)),
          down_(spans(fromHeight, toHeight)),
          sums_(std::size_t(toWidth) * 2),
          totals_(sums_.size()),
          out_(out) {}

    /// Takes the next row, which may lie in the memory written to as long as none of it lies before the next row
    /// written.
    void add(const std::uint8_t* __restrict row) {
        std::uint64_t* __restrict sum = sums_.data();
        std::uint64_t redBlue = 0, greenAlpha = 0;
        for (const Span& span : across_) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row, kChannels);
            row += kChannels;
            const std::uint64_t pairs[] = {spread(pixel), spread(pixel >> 8)};
            redBlue += span.weight * pairs[0];
            greenAlpha += span.weight * pairs[1];
            if (span.ends) {
                sum[0] = redBlue;
                sum[1] = greenAlpha;
                sum += 2;
                redBlue = span.rest * pairs[0];
                greenAlpha = span.rest * pairs[1];
            }
        }

        const Span span = down_[row_++];
        const std::size_t count = sums_.size();
        std::uint64_t* __restrict total = totals_.data();
        const std::uint64_t* __restrict across = sums_.data();
        for (std::size_t i = 0; i < count; ++i)
            total[i] += span.weight * across[i];
        if (!span.ends)
            return;
        for (std::size_t i = 0; i < count; i += 2) {
            const std::uint64_t redBlueTotal = total[i] + kHalves, greenAlphaTotal = total[i + 1] + kHalves;
            const std::uint32_t pixel = std::uint32_t((redBlueTotal >> kToByte) & 0xff) |
                                        std::uint32_t((greenAlphaTotal >> kToByte) & 0xff) << 8 |
                                        std::uint32_t((redBlueTotal >> (32 + kToByte)) & 0xff) << 16 |
                                        std::uint32_t((greenAlphaTotal >> (32 + kToByte)) & 0xff) << 24;
            std::memcpy(out_, &pixel, kChannels);
            out_ += kChannels;
            total[i] = span.rest * across[i];
            total[i + 1] = span.rest * across[i + 1];
        }
    }

private:
    static constexpr int kShift = 12;
    static constexpr std::uint32_t kUnit = 1 << kShift;
    static constexpr int kToByte = 2 * kShift;
    /// Half of the last step in each half of a word, for rounding.
    static constexpr std::uint64_t kHalves = 0x0080'0000'0080'0000;

    /// The lowest byte and the third of `channels`, each in a half of a word.
    static std::uint64_t spread(std::uint32_t channels) {
        return (channels & 0xff) | std::uint64_t(channels & 0xff0000) << 16;
    }

    /// What one pixel of the larger gives the pixel of the smaller that it starts in, and whether it reaches the end
    /// of that one, giving the rest to the next.
    struct Span {
        std::uint32_t weight = 0, rest = 0;
        bool ends = false;
    };

    static std::vector<Span> spans(int from, int to) {
        const auto position = [&](int edge) {
            return std::uint32_t((std::uint64_t(edge) * std::uint64_t(to) * kUnit + std::uint64_t(from) / 2) /
                                 std::uint64_t(from));
        };
        std::vector<Span> result(static_cast<std::size_t>(from));
        for (int pixel = 0; pixel < from; ++pixel) {
            const std::uint32_t start = position(pixel), end = position(pixel + 1);
            const std::uint32_t boundary = (start / kUnit + 1) * kUnit;
            result[std::size_t(pixel)] =
                end >= boundary ? Span{boundary - start, end - boundary, true} : Span{end - start, 0, false};
        }
        return result;
    }

    std::vector<Span> across_, down_;
    std::vector<std::uint64_t> sums_, totals_;
    std::uint8_t* out_;
    std::size_t row_ = 0;
};

struct FreeMemory {
    void operator()(void* memory) const { std::free(memory); }
};
using Memory = std::unique_ptr<std::uint8_t, FreeMemory>;

/// Inflates the rows straight into the memory that will hold the pixels, and undoes their filters in place: each row
/// moves up by the byte of its filter, so it never overwrites what is still to be read. With `reduced` smaller than
/// the picture, the rows are averaged down as they come (`Reducer`), into the same memory, which then shrinks to fit.
/// Tells whether every pixel is opaque.
Memory decodeRgba(const Header& header, Size reduced, bool& opaque) {
    const std::size_t stride = std::size_t(header.width) * kChannels;
    const std::size_t filtered = (stride + 1) * header.height;
    Memory memory(static_cast<std::uint8_t*>(std::malloc(filtered)));
    if (!memory)
        throw Error("there is no memory for the picture");

    std::string joined;
    std::string_view compressed = header.data.empty() ? std::string_view() : header.data.front();
    if (header.data.size() > 1) {
        for (const std::string_view piece : header.data)
            joined.append(piece);
        compressed = joined;
    }
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), memory.get(), filtered,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != filtered)
        throw Error("the picture is damaged");

    // The rows are undone into two lines of their own, the one above being needed straight, and each is then
    // premultiplied into its place, which lies before the next row's filtered bytes; or when reducing, into a third
    // line that the reducer reads.
    const int width = int(reduced.width), height = int(reduced.height);
    const bool reducing = width < int(header.width) || height < int(header.height);
    std::vector<std::uint8_t> lines((reducing ? 3 : 2) * stride);
    std::uint8_t* above = lines.data();
    std::uint8_t* line = above + stride;
    std::uint8_t* pixels = memory.get();
    std::optional<Reducer> reducer;
    if (reducing)
        reducer.emplace(int(header.width), int(header.height), width, height, pixels);
    std::uint8_t leastAlpha = 0xff;
    for (std::size_t row = 0; row < header.height; ++row) {
        const std::uint8_t* in = pixels + row * (stride + 1);
        unfilter(in[0], in + 1, above, line, stride);
        if (reducer) {
            std::uint8_t* premultiplied = lines.data() + 2 * stride;
            leastAlpha &= premultiply(line, premultiplied, header.width);
            reducer->add(premultiplied);
        } else {
            leastAlpha &= premultiply(line, pixels + row * stride, header.width);
        }
        std::swap(above, line);
    }
    opaque = leastAlpha == 0xff;
    if (reducing) {
        // Shrinking gives the rest of a large block back to the system at once.
        if (void* smaller = std::realloc(memory.get(), std::size_t(width) * height * kChannels + 1)) {
            (void)memory.release();
            memory.reset(static_cast<std::uint8_t*>(smaller));
        }
    }
    return memory;
}

/// The size that a picture of `size` pixels at `density` is read at for a screen of `detail` pixels to a unit.
Size reducedSize(Size size, float density, float detail) {
    if (detail <= 0 || density <= detail * Image::kNegligibleExcess)
        return size;
    const float factor = std::min(density / detail, Image::kMaxReduction);
    return {std::max(std::round(size.width / factor), 1.f), std::max(std::round(size.height / factor), 1.f)};
}

} // namespace

Image::Image(int width, int height, float density)
    : Image(std::calloc(std::size_t(std::max(width, 0)) * std::max(height, 0) + 1, kChannels), width, height, density) {
}

Image::Image(void* pixels, int width, int height, float density)
    : memory_(pixels, std::free),
      surface_(memory_ ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * kChannels,
                                                            SDL_PIXELFORMAT_RGBA32)
                       : nullptr,
               SDL_FreeSurface),
      density_(density) {
    if (!surface_)
        throw Error("{}", memory_ ? SDL_GetError() : "there is no memory for the picture");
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

Image Image::load(const std::filesystem::path& file, float detail) {
    static std::once_flag decoderStarted;
    std::call_once(decoderStarted, IMG_Init, IMG_INIT_PNG);

    const std::string bytes = readFile(file);
    try {
        const Header header = inspect(bytes);
        const Size full{float(header.width), float(header.height)};
        const Size reduced = reducedSize(full, header.density, detail);
        if (header.plainRgba) {
            bool opaque = false;
            Image image(decodeRgba(header, reduced, opaque).release(), int(reduced.width), int(reduced.height),
                        header.density);
            image.opaque_ = opaque;
            if (reduced != full)
                image.standFor(full);
            return image;
        }
        Image image(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"), header.density);
        return reduced == image.fullSize() ? std::move(image)
                                           : image.reducedTo(int(reduced.width), int(reduced.height));
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

Image Image::reducedTo(int width, int height) const {
    if (width < 1 || height < 1 || width > this->width() || height > this->height())
        throw Error("a picture of {} x {} pixels cannot be reduced to {} x {}", this->width(), this->height(), width,
                    height);
    Image result(std::malloc(std::size_t(width) * height * kChannels + 1), width, height, density_);
    Reducer reducer(this->width(), this->height(), width, height, reinterpret_cast<std::uint8_t*>(result.pixels()));
    for (int row = 0; row < this->height(); ++row)
        reducer.add(reinterpret_cast<const std::uint8_t*>(pixels() + std::size_t(row) * this->width()));
    result.opaque_ = opaque_;
    result.standFor(fullSize());
    return result;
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
