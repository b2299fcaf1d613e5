/*
 * Checks that a repeated bake makes again just what a change affects. The fixture bakes a small
 * set of sources once; each test then edits sources, outputs, options or cache entries, bakes
 * again and looks at the report's made, written, removed or problems. Edits add up within a test,
 * so the order of its steps matters. A last test works on the cache by itself.
 */
#include "support/bake/Bakery.h"

#include "engine/system/Files.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using testing::ElementsAre;
using testing::IsEmpty;

std::string square(std::string_view attributes) {
    return svg(fmt::format("<rect width='8' height='8' {}/>", attributes));
}

std::string shapes(int oakSize) {
    return fmt::format("<svg><rect id='pine' width='2' height='8'/><circle id='oak' r='{}'/></svg>", oakSize);
}

// "t1" gives no fill and so takes the template's default, teal; `second` reaches "t2" alone.
std::string tiles(std::string_view second) {
    return fmt::format(R"({{"template": "tile", "pictures": {{"t1": {{}}, "t2": {{"fill": "{}"}}}}}})", second);
}

class Rebake : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a test can rely on a complete
    // first bake.
    void SetUp() override { ASSERT_THAT(bakery_.bake().problems, IsEmpty()); }

    // Changes one source, bakes, and returns the outputs that had to be made. The problems are
    // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    std::vector<std::string> madeAfter(const std::string& source, std::string_view text) {
        bakery_.write(source, text);
        const Report report = bakery_.bake();
        EXPECT_THAT(report.problems, IsEmpty());
        return report.made;
    }

    Bakery bakery_{{{"art/style/palette.css", ".jade { fill: green } .gold { fill: gold }"},
                    {"art/library/trees.svg", shapes(4)},
                    {"art/templates/tile.svg", square("fill='{{fill|teal}}'")},
                    {"art/ui.sheet/jade.svg", square("class='jade'")},
                    {"art/ui.sheet/gold.svg", square("class='gold'")},
                    {"art/wood/pine.svg", svg("<use href='#pine'/>", "data-use='trees'")},
                    {"art/wood/oak.svg", svg("<use href='#oak'/>", "data-use='trees'")},
                    {"art/tiles.json", tiles("navy")},
                    {"layouts/Page.json", R"({"type": "Sprite", "picture": "jade.png"})"}}};
};

// What counts is what a picture draws, not which files it draws from. Resizing the oak leaves the
// pine alone though both use trees.svg, and in the palette neither the unchanged .gold nor the new
// .new remakes the gold frame. A changed frame always comes with its sheet here.
TEST_F(Rebake, AChangeRemakesOnlyWhatItShowsIn) {
    EXPECT_EQ(bakery_.bake().written, 0);
    EXPECT_THAT(madeAfter("art/ui.sheet/gold.svg", square("class='gold' x='1'")), ElementsAre("ui.png", "ui/gold.png"));
    EXPECT_THAT(madeAfter("art/library/trees.svg", shapes(5)), ElementsAre("wood/oak.png"));
    EXPECT_THAT(madeAfter("art/style/palette.css", ".jade { fill: lime } .gold { fill: gold } .new { fill: red }"),
                ElementsAre("ui.png", "ui/jade.png"));
    EXPECT_THAT(madeAfter("art/tiles.json", tiles("blue")), ElementsAre("t2.png"));
    EXPECT_THAT(madeAfter("art/templates/tile.svg", square("fill='{{fill|teal}}' y='1'")),
                ElementsAre("t1.png", "t2.png"));
}

TEST_F(Rebake, EarlierResultsComeFromTheCache) {
    madeAfter("art/tiles.json", tiles("blue"));
    // Navy was baked in SetUp, so going back to it takes the old picture from the cache and makes
    // nothing.
    EXPECT_THAT(madeAfter("art/tiles.json", tiles("navy")), IsEmpty());
    EXPECT_EQ(bakery_.picture("t2.png").at(0, 0), Color::hex(0x000080));

    // For a path, += adds to the last name without a separator, so this is a new folder beside the
    // first. It is filled from the cache alone.
    bakery_.options.output += "2";
    EXPECT_THAT(bakery_.bake().made, IsEmpty());
    EXPECT_TRUE(bakery_.has("ui.plist"));
}

TEST_F(Rebake, DamagedOutputsAndCacheEntriesAreMadeAgain) {
    // One byte short is enough to make an entry unusable. The two spoilt outputs therefore have to
    // be drawn anew, while the intact ones stay as they are and need no cache entry.
    for (const fs::directory_entry& entry : fs::directory_iterator(bakery_.options.cache))
        fs::resize_file(entry, entry.file_size() - 1);
    engine::writeFile(bakery_.options.output / "t2.png", "scribble");
    fs::remove(bakery_.options.output / "wood/oak.png");

    EXPECT_THAT(bakery_.bake().made, ElementsAre("t2.png", "wood/oak.png"));
    EXPECT_EQ(bakery_.picture("t2.png").at(0, 0), Color::hex(0x000080));
}

TEST_F(Rebake, OutputsGoWithTheirSourcesAndStrangersStay) {
    engine::writeFile(bakery_.options.output / "notes.txt", "mine");
    for (const char* source : {"art/wood/pine.svg", "art/wood/oak.svg", "art/ui.sheet/gold.svg"})
        bakery_.remove(source);

    // The two are the pine and the oak, whose folder goes once it is empty. The gold frame is not
    // counted: its sheet remains and is packed again without it.
    EXPECT_EQ(bakery_.bake().removed, 2);
    EXPECT_FALSE(bakery_.has("wood"));
    EXPECT_TRUE(bakery_.has("notes.txt"));
    EXPECT_EQ(bakery_.document("frames.index"), engine::parseDocument(R"({"jade.png": "ui.plist"})"));
    EXPECT_FALSE(bakery_.document("ui.plist")["frames"].contains("gold.png"));
}

// The layout's text has not changed, but whether it is sound depends on the frames too, so an
// earlier success must not be reused.
TEST_F(Rebake, AnUnchangedLayoutIsRefusedOnceItsFrameIsGone) {
    bakery_.remove("art/ui.sheet/jade.svg");
    EXPECT_THAT(bakery_.bake().problems, ElementsAre(testing::StartsWith("layouts/Page.json")));
}

TEST_F(Rebake, APartialBakeLeavesTheRestForLater) {
    // Not baked yet: the next bake is limited to "gold" and passes the oak over. The change must
    // stay pending, or the full bake at the end would find nothing to do.
    bakery_.write("art/library/trees.svg", shapes(5));
    bakery_.options.only = "gold";
    EXPECT_THAT(madeAfter("art/ui.sheet/gold.svg", square("fill='red'")), ElementsAre("ui.png", "ui/gold.png"));
    EXPECT_TRUE(bakery_.has("t1.png"));

    bakery_.options.only = "";
    EXPECT_THAT(bakery_.bake().made, ElementsAre("wood/oak.png"));
}

TEST(BakeCache, PruningDropsWhatHasGoneUnusedLongest) {
    const engine::TemporaryFolder folder;
    const Cache cache(folder.path());
    for (const char* name : {"a", "b", "c"})
        cache.store(Key::of(name), {std::string(1000, 'x'), name});
    // Makes the three entries equally old, so that the lookup of "b" below is what sets it apart.
    // That lookup is a needed step and not just a check.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        fs::last_write_time(entry, entry.last_write_time() - std::chrono::hours(1));
    ASSERT_TRUE(cache.find(Key::of("b")));

    // An entry holds over 1000 bytes, so a limit of 1500 has room for one of them but not for two.
    cache.prune(1500);
    EXPECT_FALSE(cache.find(Key::of("a")) || cache.find(Key::of("c")));
    EXPECT_EQ(cache.find(Key::of("b")).value().back(), "b");
}

} // namespace
} // namespace bake
