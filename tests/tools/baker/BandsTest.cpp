// Large pictures are written in bands that the game reads on several threads, and read as if whole.
#include "bake/image/Png.h"
#include "engine/render/Image.h"
#include "engine/system/Error.h"
#include "engine/system/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstring>
#include <fstream>
#include <functional>

namespace bake {
namespace {

using namespace std::string_view_literals;

/// Colour and alpha that change from pixel to pixel and row to row, with clear and opaque runs.
Image sample(int width, int height, float density) {
    Image image = Image::filled(width, height);
    image.density = density;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = {std::uint8_t(x * 7 + y), std::uint8_t(y * 3), std::uint8_t((x * y) ^ (y >> 2)),
                              std::uint8_t(y % 97 < 20 ? 255 : (x + y * 5) % 256)};
    return image;
}

std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

/// `png` with the data of each chunk of `type` changed by `change`, or the chunk left out if it empties it.
std::string edited(std::string_view png, std::string_view type, const std::function<void(std::string&)>& change) {
    std::string result(png.substr(0, 8));
    for (std::size_t at = 8; at < png.size();) {
        const auto length = std::size_t(std::uint8_t(png[at])) << 24 | std::size_t(std::uint8_t(png[at + 1])) << 16 |
                            std::size_t(std::uint8_t(png[at + 2])) << 8 | std::uint8_t(png[at + 3]);
        const std::string_view name = png.substr(at + 4, 4);
        std::string data(png.substr(at + 8, length));
        at += length + 12;
        if (name == type) {
            change(data);
            if (data.empty())
                continue;
        }
        const std::string body = std::string(name) + data;
        result +=
            bigEndian(std::uint32_t(data.size())) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
    }
    return result;
}

class BandedPictures : public testing::Test {
protected:
    engine::Image load(const std::string& png, float detail = 0) {
        const std::filesystem::path file = folder_.path() / "picture.png";
        std::ofstream(file, std::ios::binary) << png;
        return engine::Image::load(file, detail);
    }

    static void expectSame(const engine::Image& read, const engine::Image& expected) {
        ASSERT_EQ(read.width(), expected.width());
        ASSERT_EQ(read.height(), expected.height());
        EXPECT_EQ(read.fullSize(), expected.fullSize());
        EXPECT_EQ(read.opaque(), expected.opaque());
        EXPECT_EQ(std::memcmp(read.pixels(), expected.pixels(), std::size_t(read.width()) * read.height() * 4), 0);
    }

    engine::TemporaryFolder folder_;
};

TEST_F(BandedPictures, ReadAsTheSamePictureWrittenWholeWhetherKeptWholeOrReduced) {
    struct Case {
        int width, height;
        float density, detail;
    };
    // 64 pixels across make bands of 1020 rows, 300 make bands of 218: the last band is short in both, and the
    // reductions start their groups of rows inside a row of the picture (by 1.875 and 1.5) or on its edge (by 2).
    for (const Case& test : std::vector<Case>{
             {64, 2500, 2, 0}, {64, 2500, 1.875f, 1}, {300, 1000, 2, 1}, {300, 1000, 1.5f, 1}, {300, 1000, 1, 0}}) {
        SCOPED_TRACE(fmt::format("{} x {} at {} for {}", test.width, test.height, test.density, test.detail));
        const Image picture = sample(test.width, test.height, test.density);
        const std::string banded = encodePng(picture);
        ASSERT_NE(banded.find("baND"), std::string::npos);
        const std::string whole = edited(banded, "baND", [](std::string& data) { data.clear(); });

        expectSame(load(banded, test.detail), load(whole, test.detail));
        // And the rows are where they were, premultiplied as the renderers do it, rounding down.
        const engine::Image read = load(banded);
        for (const auto& [x, y] :
             {std::pair{5, 7}, {test.width - 1, test.height - 1}, {1, 218}, {2, 1020 % test.height}}) {
            const engine::Color straight = picture.at(x, y);
            const auto times = [&](std::uint8_t channel) { return std::uint8_t(channel * straight.a / 255); };
            EXPECT_EQ(read.at(x, y),
                      (engine::Color{times(straight.r), times(straight.g), times(straight.b), straight.a}));
        }
    }
}

TEST_F(BandedPictures, ThatCannotBeOfTheirRowsAreReadWhole) {
    const std::string banded = encodePng(sample(300, 1000, 2));
    const engine::Image expected = load(edited(banded, "baND", [](std::string& data) { data.clear(); }));
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> cases{
        {"a band too few", [](std::string& data) { data.resize(data.size() - 4); }},
        {"a start past the end", [](std::string& data) { data.replace(data.size() - 4, 4, "\xff\xff\xff\xff"sv); }},
        {"two rows to a band", [](std::string& data) { data.replace(0, 4, "\0\0\0\2"sv); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        expectSame(load(edited(banded, "baND", change)), expected);
    }
}

TEST_F(BandedPictures, AreRefusedWhenTheirRowsOrBandsAreDamaged) {
    const std::string banded = encodePng(sample(300, 1000, 2));
    // Each chunk's own checksum is made anew, so that only what is inside can tell.
    const auto late = [](std::string& data) { data[7] = char(data[7] + 1); };
    EXPECT_THROW(load(edited(banded, "baND", late)), engine::Error);
    // That was the bands: the rows alone read.
    EXPECT_NO_THROW(load(edited(banded, "baND", [](std::string& data) { data.clear(); })));

    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damage{
        {"scrambled", [](std::string& data) { data[data.size() / 2] = char(data[data.size() / 2] ^ 0x40); }},
        {"the rows' checksum", [](std::string& data) { data.back() = char(data.back() ^ 1); }},
    };
    for (const auto& [name, change] : damage) {
        SCOPED_TRACE(name);
        EXPECT_THROW(load(edited(banded, "IDAT", change)), engine::Error);
    }
}

} // namespace
} // namespace bake
