#include "engine/render/Image.h"

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Parallel.h"

#include <SDL_image.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>
#include <utility>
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
    /// If the rows were compressed in bands that can be inflated apart (`kBandsChunk`), the rows to a band and where
    /// each band after the first begins in the compressed rows.
    std::uint32_t bandRows = 0;
    std::vector<std::size_t> bandStarts;
};

/// A chunk of the baker's own: the number of rows to a band, then where each band after the first begins in the
/// compressed rows, in four bytes each. The compressor started afresh at each band, on a whole byte, and the first
/// row of each band needs no row above it.
constexpr auto kBandsChunk = "baND"sv;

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
        if (type == kBandsChunk && data.size() >= 4 && data.size() % 4 == 0) {
            header.bandRows = bigEndian(data);
            for (std::size_t at = 4; at < data.size(); at += 4)
                header.bandStarts.push_back(bigEndian(data.substr(at)));
        }
        // The chunks that the pixels come from must be whole.
        if ((type == "IHDR" || type == "IDAT" || type == kBandsChunk) &&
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
    /// The sums so far of a row of the smaller picture that the rows given cover only in part.
    struct Part {
        std::size_t row = 0;
        std::vector<std::uint64_t> sums;
    };

    /// Takes the rows of the larger picture from `firstRow` on, and writes the rows of the smaller that they cover
    /// whole into `out`, which holds the whole of the smaller picture.
    Reducer(int fromWidth, int fromHeight, int toWidth, int toHeight, std::uint8_t* out, std::size_t firstRow = 0)
        : across_(spans(fromWidth, toWidth)),
          down_(spans(fromHeight, toHeight)),
          sums_(std::size_t(toWidth) * 2),
          totals_(sums_.size()),
          rowBytes_(std::size_t(toWidth) * kChannels),
          row_(firstRow) {
        for (std::size_t row = 0; row < firstRow; ++row)
            outRow_ += down_[row].ends;
        // The row of the smaller that it starts in began above, unless the row before ended on its edge.
        startsInPart_ = firstRow > 0 && !(down_[firstRow - 1].ends && down_[firstRow - 1].rest == 0);
        out_ = out + (outRow_ + startsInPart_) * rowBytes_;
    }

    /// Takes the next row, which may lie in the memory written to as long as none of it lies before the next row
    /// written.
    void add(const std::uint8_t* __restrict row) {
        sumAcross(row);
        const Span span = down_[row_++];
        const std::size_t count = sums_.size();
        std::uint64_t* __restrict total = totals_.data();
        const std::uint64_t* __restrict across = sums_.data();
        for (std::size_t i = 0; i < count; ++i)
            total[i] += span.weight * across[i];
        if (!span.ends)
            return;
        if (std::exchange(startsInPart_, false)) {
            head_ = Part{outRow_, totals_};
        } else {
            write(totals_, out_);
            out_ += rowBytes_;
        }
        ++outRow_;
        for (std::size_t i = 0; i < count; ++i)
            total[i] = span.rest * across[i];
    }

    /// The part of the row of the smaller that the first row given began in, if it began above.
    const std::optional<Part>& head() const { return head_; }
    /// The part of the row of the smaller that the rows given so far leave unfinished.
    Part tail() const { return {outRow_, totals_}; }
    /// Writes a row of the smaller picture from the parts of it that two runs of rows of the larger give.
    static void join(const Part& upper, const Part& lower, std::uint8_t* out) {
        if (upper.row != lower.row || upper.sums.size() != lower.sums.size())
            throw Error("the picture is damaged");
        std::vector<std::uint64_t> sums(upper.sums);
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += lower.sums[i];
        write(sums, out + lower.row * sums.size() / 2 * kChannels);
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

    /// A row of the smaller picture from its sums, rounded.
    static void write(const std::vector<std::uint64_t>& totals, std::uint8_t* out) {
        for (std::size_t i = 0; i < totals.size(); i += 2) {
            const std::uint64_t redBlueTotal = totals[i] + kHalves, greenAlphaTotal = totals[i + 1] + kHalves;
            const std::uint32_t pixel = std::uint32_t((redBlueTotal >> kToByte) & 0xff) |
                                        std::uint32_t((greenAlphaTotal >> kToByte) & 0xff) << 8 |
                                        std::uint32_t((redBlueTotal >> (32 + kToByte)) & 0xff) << 16 |
                                        std::uint32_t((greenAlphaTotal >> (32 + kToByte)) & 0xff) << 24;
            std::memcpy(out, &pixel, kChannels);
            out += kChannels;
        }
    }

    /// Sums a row of the larger picture across into `sums_`, a row of the smaller.
    void sumAcross(const std::uint8_t* __restrict row) {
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
    }

    std::vector<Span> across_, down_;
    std::vector<std::uint64_t> sums_, totals_;
    std::size_t rowBytes_;
    std::size_t row_;        ///< Of the larger, taken next.
    std::size_t outRow_ = 0; ///< Of the smaller, that the next row taken adds to.
    std::uint8_t* out_;
    bool startsInPart_ = false; ///< The row of the smaller that it began in is to be kept as its head.
    std::optional<Part> head_;
};

struct FreeMemory {
    void operator()(void* memory) const { std::free(memory); }
};
using Memory = std::unique_ptr<std::uint8_t, FreeMemory>;

Memory allocate(std::size_t bytes) {
    Memory memory(static_cast<std::uint8_t*>(std::malloc(bytes + 1)));
    if (!memory)
        throw Error("there is no memory for the picture");
    return memory;
}

/// Undoes the filters of `count` rows of `stride` bytes, each after its filter's byte, from `in`, and premultiplies
/// them into rows without gaps from `out`; or, with a `reducer`, through it. The first row is taken to have zeros
/// above it. `out` may be `in`: each row is written before the next one's filtered bytes.
/// Returns the least alpha.
std::uint8_t undoRows(const std::uint8_t* in, std::size_t count, std::size_t stride, std::uint8_t* out,
                      Reducer* reducer) {
    // The rows are undone into two lines of their own, the one above being needed straight, and each is then
    // premultiplied into its place; or when reducing, into a third line that the reducer reads.
    std::vector<std::uint8_t> lines((reducer ? 3 : 2) * stride);
    std::uint8_t* above = lines.data();
    std::uint8_t* line = above + stride;
    std::uint8_t leastAlpha = 0xff;
    for (std::size_t row = 0; row < count; ++row) {
        const std::uint8_t* filtered = in + row * (stride + 1);
        unfilter(filtered[0], filtered + 1, above, line, stride);
        if (reducer) {
            std::uint8_t* premultiplied = lines.data() + 2 * stride;
            leastAlpha &= premultiply(line, premultiplied, stride / kChannels);
            reducer->add(premultiplied);
        } else {
            leastAlpha &= premultiply(line, out + row * stride, stride / kChannels);
        }
        std::swap(above, line);
    }
    return leastAlpha;
}

/// The compressed rows of a picture, in one piece.
std::string_view joinedData(const Header& header, std::string& joined) {
    if (header.data.size() == 1)
        return header.data.front();
    for (const std::string_view piece : header.data)
        joined.append(piece);
    return joined;
}

/// A run of rows that was compressed apart from the others.
struct Band {
    std::size_t firstRow = 0, rows = 0;
    std::string_view compressed; ///< Whole blocks, the last of them final only in the last band.
};

/// The bands of a picture compressed in them. None if it was not, or if what it says of them cannot be of these rows,
/// as from an editor that kept the chunk: the picture is then read whole. Bands that can be, but turn out wrong when
/// read, are damage.
std::vector<Band> bandsOf(const Header& header, std::string_view zlib) {
    constexpr std::size_t kZlibHeader = 2, kChecksum = 4, kMostBandBytes = 16 << 20;
    const std::size_t stride = std::size_t(header.width) * kChannels + 1;
    const std::size_t rows = header.bandRows;
    const auto method = std::uint8_t(zlib.empty() ? 0 : zlib[0]);
    // Deflate, with no preset dictionary.
    const bool plainZlib = zlib.size() > kZlibHeader + kChecksum && (method & 0x0f) == 8 &&
                           ((method << 8) | std::uint8_t(zlib[1])) % 31 == 0 && !(zlib[1] & 0x20);
    // A row of a picture reduced by at most two covers at most three rows, so that with as many to a band, it lies in
    // at most two bands.
    static_assert(Image::kMaxReduction <= 2);
    if (!plainZlib || rows < 3 || rows * stride > kMostBandBytes ||
        header.bandStarts.size() != (header.height + rows - 1) / rows - 1 || header.bandStarts.empty())
        return {};
    std::vector<Band> bands;
    std::size_t start = kZlibHeader;
    for (std::size_t band = 0; band <= header.bandStarts.size(); ++band) {
        const bool last = band == header.bandStarts.size();
        const std::size_t end = last ? zlib.size() - kChecksum : header.bandStarts[band];
        if (end <= start || end > zlib.size() - kChecksum)
            return {};
        bands.push_back(
            {band * rows, std::min<std::size_t>(rows, header.height - band * rows), zlib.substr(start, end - start)});
        start = end;
    }
    return bands;
}

/// Inflates a band's rows into `rows`, which must be just large enough. A band before the last ends without a final
/// block, so one that is empty is put after it.
void inflateBand(const Band& band, bool last, std::span<std::uint8_t> rows) {
    constexpr auto kEmptyFinalBlock = "\x01\x00\x00\xff\xff"sv;
    thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::string ended;
    std::string_view compressed = band.compressed;
    if (!last) {
        ended.assign(compressed).append(kEmptyFinalBlock);
        compressed = ended;
    }
    std::size_t read = 0, inflated = 0;
    if (!inflater ||
        libdeflate_deflate_decompress_ex(inflater.get(), compressed.data(), compressed.size(), rows.data(), rows.size(),
                                         &read, &inflated) != LIBDEFLATE_SUCCESS ||
        read != compressed.size() || inflated != rows.size())
        throw Error("the picture is damaged");
}

/// Reads a picture compressed in bands on several threads (`inParallel`): each band is inflated and undone into the
/// pixels, or averaged down into those of the smaller picture, whose rows that two bands share are then joined.
/// Throws `Error` if a band is damaged, or if the checksums of the bands' rows do not make up the stream's.
Memory decodeBands(const Header& header, std::string_view zlib, const std::vector<Band>& bands, Size reduced,
                   bool& opaque) {
    const std::size_t stride = std::size_t(header.width) * kChannels;
    const auto width = std::size_t(reduced.width), height = std::size_t(reduced.height);
    const bool reducing = width < header.width || height < header.height;
    Memory pixels = allocate(reducing ? width * height * kChannels : stride * header.height);
    std::vector<std::uint8_t> leastAlphas(bands.size());
    std::vector<std::uint32_t> checksums(bands.size());
    std::vector<std::optional<Reducer::Part>> heads(bands.size()), tails(bands.size());
    inParallel(bands.size(), [&](std::size_t index) {
        const Band& band = bands[index];
        std::vector<std::uint8_t> rows(band.rows * (stride + 1));
        inflateBand(band, index + 1 == bands.size(), rows);
        checksums[index] = libdeflate_adler32(1, rows.data(), rows.size());
        // Unfiltered, or each byte from the one to its left: no need of the band above.
        if (rows[0] > 1)
            throw Error("the picture is damaged");
        if (!reducing) {
            leastAlphas[index] =
                undoRows(rows.data(), band.rows, stride, pixels.get() + band.firstRow * stride, nullptr);
            return;
        }
        Reducer reducer(int(header.width), int(header.height), int(width), int(height), pixels.get(), band.firstRow);
        leastAlphas[index] = undoRows(rows.data(), band.rows, stride, nullptr, &reducer);
        heads[index] = reducer.head();
        if (index + 1 < bands.size())
            tails[index] = reducer.tail();
    });
    uLong checksum = checksums.front();
    for (std::size_t band = 1; band < bands.size(); ++band) {
        checksum = adler32_combine(checksum, checksums[band], z_off_t(bands[band].rows * (stride + 1)));
        if (heads[band])
            Reducer::join(*tails[band - 1], *heads[band], pixels.get());
    }
    if (checksum != bigEndian(zlib.substr(zlib.size() - 4)))
        throw Error("the picture is damaged");
    opaque = std::ranges::all_of(leastAlphas, [](std::uint8_t alpha) { return alpha == 0xff; });
    return pixels;
}

/// Inflates the rows straight into the memory that will hold the pixels, and undoes their filters in place: each row
/// moves up by the byte of its filter, so it never overwrites what is still to be read. With `reduced` smaller than
/// the picture, the rows are averaged down as they come (`Reducer`), into the same memory, which then shrinks to fit.
/// A picture compressed in bands is read on several threads instead (`decodeBands`).
/// Tells whether every pixel is opaque.
Memory decodeRgba(const Header& header, Size reduced, bool& opaque) {
    std::string joined;
    const std::string_view compressed = joinedData(header, joined);
    if (const std::vector<Band> bands = bandsOf(header, compressed); !bands.empty())
        return decodeBands(header, compressed, bands, reduced, opaque);

    const std::size_t stride = std::size_t(header.width) * kChannels;
    const std::size_t filtered = (stride + 1) * header.height;
    Memory memory = allocate(filtered);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), memory.get(), filtered,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != filtered)
        throw Error("the picture is damaged");

    const int width = int(reduced.width), height = int(reduced.height);
    const bool reducing = width < int(header.width) || height < int(header.height);
    std::optional<Reducer> reducer;
    if (reducing)
        reducer.emplace(int(header.width), int(header.height), width, height, memory.get());
    opaque = undoRows(memory.get(), header.height, stride, memory.get(), reducer ? &*reducer : nullptr) == 0xff;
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
