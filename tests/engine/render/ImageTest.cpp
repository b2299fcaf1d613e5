/*
 * Writes PNG files byte by byte and checks how they are loaded, refused when damaged, and reduced
 * to a lower detail. One encoder filters its rows and can damage them on request; a plainer one
 * writes small pictures of a chosen size and density. Expected pixels come from an independent
 * source: SDL's decoder for whole pictures, and a slow area average for reduced ones.
 */
#include "engine/render/Image.h"
#include "engine/system/Error.h"
#include "engine/system/TemporaryFolder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

using testing::HasSubstr;

// One column for each value of a colour byte and one row for each alpha.
constexpr int kSide = 256;
constexpr int kChannels = 4;

// PNG stores its integers with the most significant byte first.
std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, whereas the checksum covers the type and the data together.
std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    return bigEndian(std::uint32_t(data.size())) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

// The order of the comparisons matters, because PNG settles ties in favour of left, then above,
// then corner. For left 10, above 20 and corner 12 the guess is 18, and above is nearest.
int paeth(int left, int above, int corner) {
    const int guess = left + above - corner;
    const int toLeft = std::abs(guess - left), toAbove = std::abs(guess - above), toCorner = std::abs(guess - corner);
    if (toLeft <= toAbove && toLeft <= toCorner)
        return left;
    return toAbove <= toCorner ? above : corner;
}

/// Straight RGBA rows in which every pair of a colour and an alpha occurs, red against alpha.
std::vector<std::uint8_t> everyColourAndAlpha() {
    std::vector<std::uint8_t> pixels(std::size_t(kSide) * kSide * kChannels);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* pixel = &pixels[(std::size_t(y) * kSide + x) * kChannels];
            pixel[0] = std::uint8_t(x);
            pixel[1] = std::uint8_t(255 - x);
            // The cast keeps the low eight bits, which gives blue a pattern that differs from row
            // to row.
            pixel[2] = std::uint8_t((x * 37 + y * 11) ^ (x >> 3));
            pixel[3] = std::uint8_t(y);
        }
    return pixels;
}

// The defaults describe a sound file; a test sets a single field to spoil it in one way.
struct Written {
    std::vector<std::uint8_t> pixels = everyColourAndAlpha();
    std::uint32_t height = kSide; ///< What the header claims.
    std::uint8_t firstFilter = 0; ///< Of the first row; row N has filter N modulo 5 otherwise.
    std::size_t pieces = 3;       ///< How many chunks the compressed rows are split into.
    bool truncated = false;       ///< The compressed rows lose their last row.
};

/// A PNG of `written.pixels` whose rows use each of the five filters in turn.
std::string encode(const Written& written) {
    const std::size_t stride = std::size_t(kSide) * kChannels;
    std::string rows;
    // The header goes on claiming written.height rows, so a truncated file has one row less than
    // it promises.
    const int height = written.truncated ? kSide - 1 : kSide;
    for (int y = 0; y < height; ++y) {
        const int filter = y == 0 ? written.firstFilter : y % 5;
        rows.push_back(char(filter));
        const std::uint8_t* row = &written.pixels[y * stride];
        for (std::size_t i = 0; i < stride; ++i) {
            // Prediction uses the original bytes one pixel back, not the filtered ones. Neighbours
            // outside the picture count as 0, as the format demands.
            const int left = i >= kChannels ? row[i - kChannels] : 0;
            const int above = y > 0 ? row[i - stride] : 0;
            const int corner = y > 0 && i >= kChannels ? row[i - stride - kChannels] : 0;
            // All five predictions are computed and one is picked. The modulo keeps the index in
            // range for the invalid filter 5, while the byte written before the row still says 5.
            const int predicted =
                std::array{0, left, above, (left + above) / 2, paeth(left, above, corner)}[filter % 5];
            // Differences wrap modulo 256: a byte of 3 predicted as 250 is stored as 9, and adding
            // 250 again gives 3.
            rows.push_back(char(row[i] - predicted));
        }
    }
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // Sized for the worst case first, then cut to the length that the compressor reports.
    std::string compressed(libdeflate_zlib_compress_bound(compressor, rows.size()), '\0');
    compressed.resize(
        libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);

    // The header fields ask for 8 bits a channel and colour type 6, RGBA. The explicit length is
    // needed because the string contains zero bytes.
    std::string png = "\x89PNG\r\n\x1a\n" +
                      chunk("IHDR", bigEndian(kSide) + bigEndian(written.height) + std::string("\x08\x06\0\0\0", 5));
    // 15 letters, a zero byte and the digit make 17. The literal is split because \0 followed
    // directly by 2 would be read as a single octal escape.
    png += chunk("tEXt", std::string("pixels-per-unit\0"
                                     "2",
                                     17));
    // Adding one keeps the step above zero and the number of chunks within `pieces`: 100 bytes in
    // three pieces become 34, 34 and 32. The cuts fall anywhere in the stream, so a reader has to
    // join the chunks.
    const std::size_t piece = compressed.size() / written.pieces + 1;
    for (std::size_t start = 0; start < compressed.size(); start += piece)
        png += chunk("IDAT", std::string_view(compressed).substr(start, piece));
    return png + chunk("IEND", "");
}

/// A PNG of `width` × `height` pixels of `channels` bytes each, unfiltered: 4 is straight RGBA, 3 RGB.
std::string encodePlain(int width, int height, const std::vector<std::uint8_t>& pixels, float density,
                        int channels = kChannels) {
    std::string rows;
    const std::size_t stride = std::size_t(width) * channels;
    // Each row starts with a zero byte, the filter that leaves its bytes as they are.
    for (int y = 0; y < height; ++y)
        rows.append(1, '\0').append(reinterpret_cast<const char*>(&pixels[y * stride]), stride);
    // The extra 64 bytes matter for tiny pictures, whose few rows can be outweighed by the framing
    // of the stream.
    std::string compressed(rows.size() * 2 + 64, '\0');
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    compressed.resize(
        libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);
    const char colourType = channels == kChannels ? '\x06' : '\x02';
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string{'\x08', colourType, 0, 0, 0}) +
           chunk("tEXt", std::string("pixels-per-unit").append(1, '\0') + fmt::format("{}", density)) +
           chunk("IDAT", compressed) + chunk("IEND", "");
}

/// Each pixel of a picture of `from` straight pixels reduced to `to` pixels: the average, over the area it covers,
/// of the premultiplied pixels under it, as the renderers premultiply them.
std::vector<double> areaAverage(Size from, const std::vector<std::uint8_t>& straight, Size to) {
    // Source pixels per reduced pixel, not necessarily whole: 15 across reduced to 8 gives 1.875.
    const double across = from.width / to.width, down = from.height / to.height;
    // The length that source pixel `pixel` shares with the span. At 1.875, reduced pixel 1 spans
    // 1.875 to 3.75 and takes 0.125 of pixel 1, all of pixel 2 and 0.75 of pixel 3.
    const auto overlap = [](double start, double end, int pixel) {
        return std::max(0.0, std::min(end, pixel + 1.0) - std::max(start, double(pixel)));
    };
    std::vector<double> result;
    for (int y = 0; y < int(to.height); ++y)
        for (int x = 0; x < int(to.width); ++x)
            for (int channel = 0; channel < kChannels; ++channel) {
                double sum = 0;
                for (int v = 0; v < int(from.height); ++v)
                    for (int u = 0; u < int(from.width); ++u) {
                        const std::uint8_t* pixel = &straight[(std::size_t(v) * int(from.width) + u) * kChannels];
                        // Colours are premultiplied and rounded down before they are summed, so a
                        // fully transparent pixel adds nothing, however bright. Alpha is averaged
                        // as it is.
                        const int value = channel == 3 ? pixel[3] : pixel[channel] * pixel[3] / 255;
                        sum += value * overlap(x * across, (x + 1) * across, u) * overlap(y * down, (y + 1) * down, v);
                    }
                result.push_back(sum / (across * down));
            }
    return result;
}

class PictureFiles : public testing::Test {
protected:
    // Writing to a name already used replaces the file, which the test of reduced pictures relies
    // on.
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        std::filesystem::path file = folder_.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    TemporaryFolder folder_;
};

TEST_F(PictureFiles, ReadAsTheGeneralDecoderReadsThemWithEveryFilterAndAlphaPremultiplied) {
    const std::filesystem::path file = write("rows.png", encode({}));
    const Image image = Image::load(file);

    SDL_Surface* decoded = IMG_Load(file.c_str());
    ASSERT_TRUE(decoded);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    // The pixels are in RGBA byte order but are passed as ARGB8888. On a little-endian machine
    // alpha is the top byte in both, and the three colours are treated alike, so the result is the
    // same.
    SDL_PremultiplyAlpha(kSide, kSide, SDL_PIXELFORMAT_ARGB8888, expected->pixels, expected->pitch,
                         SDL_PIXELFORMAT_ARGB8888, expected->pixels, expected->pitch);

    ASSERT_EQ(image.width(), kSide);
    ASSERT_EQ(image.height(), kSide);
    // The density comes from the text chunk that encode() writes.
    EXPECT_EQ(image.density(), 2);
    EXPECT_FALSE(image.opaque());
    // A single comparison is enough, since rows of 256 pixels of four bytes have no padding.
    EXPECT_EQ(std::memcmp(image.pixels(), expected->pixels, std::size_t(kSide) * kSide * kChannels), 0);
    SDL_FreeSurface(expected);
}

TEST_F(PictureFiles, DamagedRowsAreRefusedWithTheFileNamed) {
    std::string scrambled = encode({});
    // Flips one bit halfway through the file, well inside the compressed rows.
    scrambled[scrambled.size() / 2] ^= 0x40;
    // The last two of the first three disagree with the header in opposite directions: 255 rows
    // where 256 are claimed, and 256 where 255 are.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"unknown_filter.png", encode({.firstFilter = 5})},
        {"too_few_rows.png", encode({.truncated = true})},
        {"too_many_rows.png", encode({.height = kSide - 1})},
        {"scrambled.png", scrambled},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = write(name, bytes);
        try {
            Image::load(file);
            // Reached only if loading returned; an exception of another type would escape the
            // handler and fail the test as well.
            ADD_FAILURE() << "read without complaint";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(name));
        }
    }
}

TEST_F(PictureFiles, APictureDenserThanTheDetailIsReadAsTheAverageOfTheAreaOfEachPixelUnderIt) {
    struct Case {
        int width, height;
        float density, detail;
        Size reduced;
        bool opaque;
    };
    // The reduced size is the full one times detail over density, rounded: 15 / 1.875 = 8 and 7 /
    // 1.875 = 3.73, so 4. In the third case that would be 3 by 1.5, but the reduction stops at
    // half.
    const std::vector<Case> cases{
        {15, 7, 1.875f, 1, {8, 4}, false}, // by 1.875 across and 1.75 down
        {9, 5, 3, 2, {6, 3}, true},        // by 1.5 across and 5/3 down
        {12, 6, 4, 1, {6, 3}, false},      // by at most two
        {9, 5, 1.02f, 1, {9, 5}, true},    // too little to be worth it
        {9, 5, 3, 0, {9, 5}, false},       // no detail given
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} x {} at {} for {}", test.width, test.height, test.density, test.detail));
        // Opaque or not, with transparent pixels of a bright colour beside opaque ones, which premultiplied averaging
        // must not let show.
        std::vector<std::uint8_t> straight;
        for (int y = 0; y < test.height; ++y)
            for (int x = 0; x < test.width; ++x) {
                // Clears one pixel in three along each row, shifted from row to row, so that clear
                // pixels have visible neighbours.
                const bool clear = !test.opaque && (x + y) % 3 == 0;
                straight.insert(straight.end(),
                                {std::uint8_t(x * 17), std::uint8_t(255 - y * 40), std::uint8_t(x * y * 7),
                                 std::uint8_t(clear         ? 0
                                              : test.opaque ? 255
                                                            : 255 - x * 3)});
            }
        const Size full{float(test.width), float(test.height)};
        const std::vector<double> expected = areaAverage(full, straight, test.reduced);
        // The same colours with the alpha dropped, for a file of colour type 2.
        const std::vector<std::uint8_t> rgb = [&] {
            std::vector<std::uint8_t> result;
            for (std::size_t pixel = 0; pixel < straight.size(); pixel += kChannels)
                result.insert(result.end(), {straight[pixel], straight[pixel + 1], straight[pixel + 2]});
            return result;
        }();

        const Image rows =
            Image::load(write("rows.png", encodePlain(test.width, test.height, straight, test.density)), test.detail);
        const Image general =
            Image::load(write("rgb.png", encodePlain(test.width, test.height, rgb, test.density, 3)), test.detail);
        ASSERT_EQ(Size(float(rows.width()), float(rows.height())), test.reduced);
        EXPECT_EQ(rows.fullSize(), full);
        EXPECT_EQ(rows.reduced(), test.reduced != full);
        EXPECT_EQ(rows.density(), test.density);
        EXPECT_EQ(rows.opaque(), test.opaque);
        ASSERT_EQ(Size(float(general.width()), float(general.height())), test.reduced);
        EXPECT_EQ(general.fullSize(), full);

        // Read without a detail, the picture keeps its full size; reducing it in memory must then
        // give the same result as reducing it while reading.
        const Image whole = Image::load(write("rows.png", encodePlain(test.width, test.height, straight, 1)));
        const Image again = whole.reducedTo(int(test.reduced.width), int(test.reduced.height));
        EXPECT_EQ(again.opaque(), test.opaque);
        for (int y = 0; y < rows.height(); ++y)
            for (int x = 0; x < rows.width(); ++x) {
                SCOPED_TRACE(fmt::format("at {}, {}", x, y));
                const std::size_t at = (std::size_t(y) * rows.width() + x) * kChannels;
                const Color read = rows.at(x, y);
                const std::array channels{read.r, read.g, read.b, read.a};
                // The expected average is not rounded, so a channel may differ from it by up to
                // one.
                for (std::size_t channel = 0; channel < kChannels; ++channel)
                    EXPECT_NEAR(channels[channel], expected[at + channel], 1) << channel;
                // A premultiplied colour can never exceed its alpha, and rounding during the
                // reduction must not break that.
                EXPECT_LE(read.r, read.a);
                // Exact, unlike the comparison with the average: both ways of reducing have to
                // agree to the last bit.
                EXPECT_EQ(again.at(x, y), read);
                // Through the general decoder, an opaque picture of the same colours.
                const Color opaque = general.at(x, y);
                // Only opaque cases can be compared, as the RGB file has lost the alpha that the
                // other colours were multiplied by.
                if (test.opaque) {
                    EXPECT_EQ(opaque, read);
                }
                EXPECT_EQ(opaque.a, 255);
            }
    }
}

} // namespace
} // namespace engine
