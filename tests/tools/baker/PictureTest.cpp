/*
 * Checks the images a bake draws: single pictures, sheets of frames, bitmap fonts and contact
 * sheets. Some tests bake sources and read the outputs back, others call the Studio, Sheet or
 * contact sheet directly to get at one step. Expected positions are in pixels while the SVG
 * sources are in units, two pixels to a unit unless data-density says otherwise.
 */
#include "support/bake/Bakery.h"

#include "bake/contact/ContactSheet.h"
#include "bake/image/Sheet.h"
#include "bake/svg/Studio.h"
#include "engine/system/Files.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using engine::Color;
using engine::Json;
using testing::IsEmpty;

constexpr Color kRed = Color::hex(0xff0000);
constexpr Color kBlue = Color::hex(0x0000ff);

// At density 2 the 8-unit picture is 16 pixels wide and its 4 x 8 rectangle covers 8 x 16, which
// makes (7, 15) its last pixel. Opacity .4 gives an alpha of 0.4 x 255 = 102, and the red stays at
// full strength because it is not multiplied by the alpha.
TEST(Pictures, HaveTheirDensityAndStraightAlpha) {
    const std::string body = "<rect width='4' height='8' fill='red' opacity='.4'/>";
    const Bakery bakery({{"art/sharp.svg", svg(body)}, {"art/map/soft.svg", svg(body, "data-density='1'")}});
    ASSERT_THAT(bakery.bake().problems, IsEmpty());

    const Image sharp = bakery.picture("sharp.png");
    EXPECT_EQ(std::pair(sharp.width, sharp.density), std::pair(16, 2.0f));
    EXPECT_EQ(sharp.inkBounds(), (Box{0, 0, 8, 16}));
    EXPECT_EQ(sharp.at(7, 15), kRed.withAlpha(102));
    const Image soft = bakery.picture("map/soft.png");
    EXPECT_EQ(std::pair(soft.width, soft.density), std::pair(8, 1.0f));
}

// The red arrives by a long way round: the picture uses trees, whose pine uses the trunk of
// another library, whose class is filled by the palette with a gradient from the filters. The two
// libraries also name each other, so collecting them has to cope with a circle.
TEST(Pictures, GetWhatTheyNeedFromLibrariesAndMayOverrideIt) {
    const Bakery bakery({
        {"art/style/palette.css", ".bark, .unused { fill: url(#sap) } .plain { fill: red }"},
        {"art/style/filters.svg", "<svg><defs><linearGradient id='sap'><stop stop-color='red'/></linearGradient>"
                                  "</defs></svg>"},
        {"art/library/trunks.svg", "<svg data-use='trees'><rect id='trunk' class='bark' width='8' height='8'/></svg>"},
        {"art/library/trees.svg", "<svg data-use='trunks'><g id='pine'><use href='#trunk'/></g></svg>"},
    });
    const Studio studio{Sources(bakery.assets())};
    const auto colorOf = [&](const std::string& body) {
        return studio.recipe(svg(body, "data-use='trees'")).make().at(4, 4);
    };

    EXPECT_EQ(colorOf("<use href='#pine'/>"), kRed);
    // The picture's own "sap" wins over the shared one, even for a trunk that comes from a
    // library. The next two lines do the same for CSS, first with a more specific selector and
    // then with an equal one.
    EXPECT_EQ(colorOf("<linearGradient id='sap'><stop stop-color='blue'/></linearGradient><use href='#pine'/>"), kBlue);
    EXPECT_EQ(colorOf("<style>g > .plain { fill: blue }</style><g><path class='plain' d='M0 0H8V8H0'/></g>"), kBlue);
    EXPECT_EQ(colorOf("<style>.plain { fill: blue }</style><path class='plain' d='M0 0H8V8H0'/>"), kBlue);
}

TEST(Pictures, HoldWhatAnotherStepDrawsAndChangeWithIt) {
    const Bakery bakery;
    Studio studio{Sources(bakery.assets())};
    std::string color = "#ff0000";
    // The reference arrives without its scheme and with &amp; decoded, and the 4 x 8 units are
    // asked for as 8 x 16 pixels. The recipe copies the colour, so it goes on drawing what its key
    // was made from after `color` changes.
    studio.addEmbedder("swatch", [&](const Embedding& wanted) {
        EXPECT_EQ(std::tuple(wanted.reference, wanted.width, wanted.height), std::tuple("a?b=1&c", 8, 16));
        return Recipe<Image>{Key::of(color), [color] { return Image::filled(8, 16, Color::parse(color)); }};
    });
    const std::string picture = svg("<image href='swatch:a?b=1&amp;c' x='4' width='4' height='8'/>");

    const Recipe<Image> red = studio.recipe(picture);
    EXPECT_EQ(red.make().inkBounds(), (Box{8, 0, 8, 16}));
    EXPECT_EQ(red.make().at(12, 8), kRed);
    color = "#0000ff";
    // The SVG text is the same as before, so the difference has to come from the embedder's key.
    // Without it in the picture's key, a cache would return the old red.
    EXPECT_NE(studio.recipe(picture).key, red.key);
}

TEST(Sheets, TrimFramesButNotSlicedOnes) {
    const std::string body = "<rect x='2' y='3' width='4' height='2' fill='red'/>";
    const Bakery bakery(
        {{"art/ui.sheet/plain.svg", svg(body)}, {"art/ui.sheet/panels/sliced.svg", svg(body, "data-slice='1 2 3 4'")}});
    ASSERT_THAT(bakery.bake().problems, IsEmpty());

    // In pixels the rectangle lies at (4, 6) and measures 8 x 4. Trimming leaves one clear pixel
    // before it, hence ink at (1, 1) within the frame and an offset of (4 - 1, 6 - 1) = (3, 5),
    // while "size" keeps the untrimmed 16 x 16. The sliced frame stays whole, since its slice is
    // measured from the picture's edges.
    Json frames = bakery.document("ui.plist")["frames"];
    const auto [x, y, width, height] = frames["plain.png"]["rect"].get<std::array<int, 4>>();
    EXPECT_EQ(bakery.picture("ui.png").cropped({x, y, width, height}).inkBounds(), (Box{1, 1, 8, 4}));
    EXPECT_EQ(frames["plain.png"]["offset"], Json({3, 5}));
    EXPECT_EQ(frames["plain.png"]["size"], Json({16, 16}));
    EXPECT_EQ(frames["sliced.png"]["offset"], Json({0, 0}));
    EXPECT_EQ(frames["sliced.png"]["slice"], Json({1, 2, 3, 4}));
}

TEST(Sheets, SurroundEachFrameWithItsOwnEdge) {
    std::map<std::string, Frame> frames;
    // Widths run from 1 to 23 and heights from 1 to 17 to make the packing uneven. Each frame is
    // filled with its own number as a colour, so a stray pixel shows which neighbour it came from.
    for (int i = 1; i <= 40; ++i)
        frames[std::to_string(i)] = Frame::trim(Image::filled(1 + i * 7 % 23, 1 + i * 5 % 17, Color::hex(i)));
    const Sheet sheet = Sheet::pack(frames);

    for (const auto& [name, place] : sheet.places) {
        // Looks two pixels beyond the frame on all sides, where its edge has to be repeated.
        const Image around = sheet.image.cropped({place.x - 2, place.y - 2, place.width + 4, place.height + 4});
        EXPECT_THAT(around.pixels, testing::Each(Color::hex(std::stoi(name)))) << name;
    }
}

TEST(BitmapFonts, SetGlyphsOnOneLine) {
    const Bakery bakery({{"art/templates/font-glyph.svg", engine::readFile("assets/art/templates/font-glyph.svg")},
                         {"fonts/gold.json", R"({"typeface": "Noto Serif CJK SC", "size": 20, "spacing": 2,
                                                "characters": "国. <", "style": {"fill": "red"}})"}});
    ASSERT_THAT(bakery.bake().problems, IsEmpty());
    const Json font = bakery.document("resources/fonts/gold.fnt");
    // The middle of a glyph's ink, measured from where the glyph is set.
    const auto middleOf = [&](const char* character) {
        const Json& glyph = font.at("glyphs").at(character);
        return glyph["offset"].get<engine::Vec2>() + glyph["rect"].get<engine::Rect>().size().centre();
    };

    EXPECT_EQ(font["lineHeight"], 48);
    // 44 is size plus spacing at two pixels to a unit, (20 + 2) x 2. The full-width character
    // should then sit around (22, 24), half the advance and half the line height, and the full
    // stop well below that. A space has no ink but has to advance by more than the spacing, 2 x 2
    // = 4.
    EXPECT_EQ(font["glyphs"]["国"]["advance"], 44);
    EXPECT_NEAR(middleOf("国").x, 22, 2);
    EXPECT_NEAR(middleOf("国").y, 24, 2);
    EXPECT_GT(middleOf(".").y, 32);
    EXPECT_GT(font["glyphs"][" "]["advance"], 4);
    EXPECT_THAT(bakery.picture("resources/fonts/gold.png").pixels, testing::Contains(kRed));
}

TEST(ContactSheets, ShowEveryExhibitWhole) {
    const Image page = contactSheet({{"wide & red", Image::filled(1700, 2, kRed)}, //
                                     {"blue", Image::filled(200, 3, kBlue)}},
                                    1);
    // 1700 x 2 and 200 x 3 pixels: the exact counts fail if an exhibit is scaled or cut off, or if
    // anything else on the page has its pure colour.
    EXPECT_EQ(std::ranges::count(page.pixels, kRed), 3400);
    EXPECT_EQ(std::ranges::count(page.pixels, kBlue), 600);
}

} // namespace
} // namespace bake
