/*
 * Checks the glyph rasteriser against measured boxes of the font, and the worker threads against
 * the rasteriser itself. Helpers turn a bitmap and its offset into coordinates counted from the
 * pen, so that glyphs of different sizes and outlines can be compared. The tests of the workers
 * order glyphs first and take or drop them afterwards, and the last test tears down a label that
 * was never drawn.
 */
#include "engine/render/GlyphWorkers.h"
#include "engine/scene/Label.h"
#include "stage/Stage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

/// The game's font, read once for every test.
std::span<const std::byte> fontBytes() {
    // Static, because the span returned points into this string: it has to stay valid for the
    // rasterisers and worker threads that are given it.
    static const std::string bytes = [] {
        std::ostringstream read;
        read << std::ifstream(LABEL_FONT, std::ios::binary).rdbuf();
        return std::move(read).str();
    }();
    return std::as_bytes(std::span(bytes));
}

/// Pixels of coverage at least `least`, from the pen at the top of the line; inclusive.
struct Ink {
    // The box starts inside out, so the first pixel found sets all four sides. A bitmap without
    // such a pixel leaves it that way.
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    bool operator==(const Ink&) const = default;
};

// Takes a position relative to the pen. Outside the bitmap the coverage is 0, so callers may probe
// past its edges.
std::uint8_t coverage(const GlyphBitmap& bitmap, int x, int y) {
    const int column = x - int(bitmap.offset.x), row = y - int(bitmap.offset.y);
    const Image& image = bitmap.image;
    return column < 0 || row < 0 || column >= image.width() || row >= image.height() ? 0 : image.at(column, row).a;
}

Ink inkOf(const GlyphBitmap& bitmap, int least = 1) {
    Ink ink;
    for (int row = 0; row < bitmap.image.height(); ++row)
        for (int column = 0; column < bitmap.image.width(); ++column)
            if (bitmap.image.at(column, row).a >= least) {
                const int x = column + int(bitmap.offset.x), y = row + int(bitmap.offset.y);
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
            }
    return ink;
}

// Two blanks count as the same. The sizes are asserted before the bytes are compared, since
// otherwise the comparison could read past the smaller image.
void expectSame(const std::optional<GlyphBitmap>& actual, const std::optional<GlyphBitmap>& expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_EQ(actual->offset, expected->offset);
    ASSERT_EQ(actual->image.width(), expected->image.width());
    ASSERT_EQ(actual->image.height(), expected->image.height());
    EXPECT_EQ(0, std::memcmp(actual->image.pixels(), expected->image.pixels(),
                             std::size_t(expected->image.width()) * expected->image.height() * sizeof(Color)));
}

TEST(GlyphRasteriser, CharactersSitWhereTheFontPlacesThemInWhitePremultipliedPixels) {
    GlyphRasteriser rasteriser(fontBytes());
    // At 52 pixels the baseline is 57 below the top of the line.
    const struct {
        // Offsets can be negative: the ink of j starts one pixel left of the pen. With an outline
        // of 8, the box of 国 grows by 8 on each side, from 12 to 4 on the left and from 96 to 104
        // on the right.
        char32_t character;
        int pixelSize, outline;
        Ink ink;
    } cases[] = {
        {U'国', 108, 0, {12, 17, 96, 111}}, {U'国', 108, 8, {4, 9, 104, 119}}, {U'g', 52, 0, {2, 23, 25, 58}},
        {U'.', 52, 0, {6, 42, 12, 50}},     {U'j', 52, 0, {-1, 12, 11, 57}},   {U'一', 52, 4, {-2, 22, 53, 36}},
    };
    for (const auto& [character, pixelSize, outline, expected] : cases) {
        SCOPED_TRACE(fmt::format("U+{:04X} at {} px, outline {}", std::uint32_t(character), pixelSize, outline));
        const auto bitmap = rasteriser.rasterise(character, pixelSize, outline);
        ASSERT_TRUE(bitmap);
        const Ink ink = inkOf(*bitmap);
        EXPECT_NEAR(ink.left, expected.left, 1);
        EXPECT_NEAR(ink.top, expected.top, 1);
        EXPECT_NEAR(ink.right, expected.right, 1);
        EXPECT_NEAR(ink.bottom, expected.bottom, 1);
        // The ink counts coverage from 1 up, so an empty row or column at the border of the image
        // would fail here.
        EXPECT_EQ(ink.right - ink.left, bitmap->image.width() - 1) << "a tight box";
        EXPECT_EQ(ink.bottom - ink.top, bitmap->image.height() - 1);
        for (int row = 0; row < bitmap->image.height(); ++row)
            for (int column = 0; column < bitmap->image.width(); ++column) {
                const Color pixel = bitmap->image.at(column, row);
                // White premultiplied by its alpha has four equal channels.
                ASSERT_EQ(pixel, (Color{pixel.a, pixel.a, pixel.a, pixel.a}));
            }
    }
}

TEST(GlyphRasteriser, AnOutlineIsARoundStrokeOfItsRadiusAlongTheContours) {
    GlyphRasteriser rasteriser(fontBytes());
    for (const char32_t character : {U'国', U'o'}) {
        SCOPED_TRACE(fmt::format("U+{:04X}", std::uint32_t(character)));
        const auto body = rasteriser.rasterise(character, 108, 0);
        const auto outline = rasteriser.rasterise(character, 108, 8);
        ASSERT_TRUE(body && outline);
        // Half coverage, 128, is taken as the edge of a shape, so the soft pixels of smoothing do
        // not widen the boxes.
        const Ink inside = inkOf(*body, 128), around = inkOf(*outline, 128);
        EXPECT_NEAR(around.left, inside.left - 8, 1);
        EXPECT_NEAR(around.top, inside.top - 8, 1);
        EXPECT_NEAR(around.right, inside.right + 8, 1);
        EXPECT_NEAR(around.bottom, inside.bottom + 8, 1);

        // Everything outside the body but within the radius of it, in every direction, is stroked.
        int unstroked = 0;
        for (int y = inside.top - 8; y <= inside.bottom + 8; ++y)
            for (int x = inside.left - 8; x <= inside.right + 8; ++x) {
                bool near = false;
                // Searches a disc of radius 6 although the stroke has 8, leaving two pixels of
                // slack for soft edges. An offset of (4, 4) counts, as 32 is at most 36, while (5,
                // 4) with 41 does not.
                for (int dy = -6; dy <= 6 && !near; ++dy)
                    for (int dx = -6; dx <= 6 && !near; ++dx)
                        near = dx * dx + dy * dy <= 36 && coverage(*body, x + dx, y + dy) >= 128;
                // Adds one for a pixel close to the body that neither the body nor the outline
                // covers.
                unstroked += near && coverage(*body, x, y) < 128 && coverage(*outline, x, y) < 128;
            }
        EXPECT_EQ(unstroked, 0);
    }
    const auto o = rasteriser.rasterise(U'o', 108, 8);
    const auto hollow = rasteriser.rasterise(U'o', 108, 0);
    // The centre of the box of the plain o lies in its hole, and the stroke grows into that hole
    // by only 8 pixels from each side.
    const Ink ring = inkOf(*hollow, 128);
    EXPECT_EQ(coverage(*o, (ring.left + ring.right) / 2, (ring.top + ring.bottom) / 2), 0)
        << "the stroke leaves the middle of a wide counter clear";
}

TEST(GlyphRasteriser, ABlankIsNothingAndAMissingCharacterIsTheBox) {
    GlyphRasteriser rasteriser(fontBytes());
    // A blank gives no bitmap at all rather than an empty one, and an outline does not change
    // that.
    EXPECT_FALSE(rasteriser.rasterise(U' ', 52, 0));
    EXPECT_FALSE(rasteriser.rasterise(U' ', 52, 4));
    // U+10FFFD is a private use code point, which the font is expected to lack, so the box glyph
    // stands in for it, outline included.
    expectSame(rasteriser.rasterise(U'\U0010FFFD', 52, 2), rasteriser.rasterise(U'□', 52, 2));
}

// Three workers get 36 orders, three outlines of twelve characters. The text holds 义 twice and a
// blank, so repeated orders and orders without a bitmap are covered too.
TEST(GlyphWorkers, WhatIsTakenIsWhatWouldBeRasterisedAtOnceWhereverItsWorkerHadGot) {
    GlyphRasteriser own(fontBytes());
    GlyphWorkers workers(fontBytes(), 3);
    const std::u32string characters = U"三国演义桃园结义 abc";
    std::vector<std::tuple<char32_t, int, int, std::shared_ptr<GlyphWorkers::Order>>> orders;
    for (const int outline : {8, 1, 0})
        for (const char32_t character : characters)
            orders.emplace_back(character, 96, outline, workers.order(character, 96, outline));
    // The last ones are taken while still queued, the first ones when drawn, and some while they are being drawn.
    std::swap(orders.front(), orders.back());
    for (auto& [character, pixelSize, outline, order] : orders) {
        SCOPED_TRACE(fmt::format("U+{:04X} outline {}", std::uint32_t(character), outline));
        expectSame(workers.take(*order, own), own.rasterise(character, pixelSize, outline));
    }
    // An order can be taken only once, and the loop above has already taken this one.
    EXPECT_THROW(workers.take(*std::get<3>(orders.front()), own), std::logic_error);
}

TEST(GlyphWorkers, StopWithWorkInFlightAndOrdersDroppedOrKept) {
    std::vector<std::shared_ptr<GlyphWorkers::Order>> kept;
    {
        GlyphWorkers workers(fontBytes(), 4);
        for (char32_t character = U'一'; character < U'一' + 200; ++character) {
            auto order = workers.order(character, 200, 16);
            // Half of the orders are kept and half lose the caller's reference at once, possibly
            // while a worker is drawing them.
            if (character % 2)
                kept.push_back(std::move(order));
        }
        // The workers are torn down while at it, with orders still queued.
    }
    // The kept orders outlive their workers, so releasing them must not need the pool any more.
    kept.clear();
}

using PreparedText = test::Stage;

// Nothing is expected explicitly: the test passes if replacing the text before it was ever drawn,
// removing the label and closing the stage all end without a crash or a hang.
TEST_F(PreparedText, TextLaidOutAndNeverDrawnIsHarmlessToTearDown) {
    const auto label =
        scene().add<Label>("天下大势，分久必合，合久必分", TextStyle{.fontSize = 90, .outline = 6, .wrap = 400});
    label->setText("周末七国分争，并入于秦");
    label->removeFromParent();
}

} // namespace
} // namespace engine
