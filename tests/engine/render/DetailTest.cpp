#include "engine/render/SheetAtlas.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "stage/Stage.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// Pictures read at half the detail they have, as on a screen of half the design's height.
class Detail : public test::Stage {
protected:
    /// Two frames of 20 pixels, each in two colours, ringed with two copies of its edge as the baker packs them.
    void writeSheet() {
        Image sheet(48, 24);
        const std::array colours{kRed, kBlue, kGreen, kWhite};
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                sheet.at(x, y) = colours[std::size_t(x / 12)];
        writePicture("t/sheet.png", sheet);
        writeResource("t/sheet.plist",
                      R"({"frames": {"a.png": {"rect": [2, 2, 20, 20]}, "b.png": {"rect": [26, 2, 20, 20]}}})");
        writeResource("frames.index", R"({"a.png": "t/sheet.plist", "b.png": "t/sheet.plist"})");
    }

    /// Each frame as it is, blown up, and greyed, side by side; then the screen's pixels along a row through them.
    std::vector<Color> drawFrames() {
        scene().removeAllChildren();
        step();
        SpriteFrameCache::current().clear();
        TextureCache::current().removeUnused();
        float x = 50;
        for (const char* frame : {"a.png", "b.png"})
            for (const float scale : {1.f, 3.f})
                for (const bool grey : {false, true}) {
                    const auto sprite = scene().add<Sprite>(frame);
                    sprite->setPosition({x, 100});
                    sprite->setScale(scale);
                    sprite->setGrey(grey);
                    x += 80;
                }
        draw();
        std::vector<Color> row;
        row.reserve(std::size_t(x));
        for (int at = 0; at < int(x); ++at)
            row.push_back(pixel(at, 100));
        return row;
    }
};

TEST_F(Detail, AReducedPictureDrawsItsFramesWhereTheWholeOneDidWithoutTheirNeighbours) {
    writeSheet();
    TextureCache& cache = TextureCache::current();
    cache.setDetail(0);
    const std::vector<Color> whole = drawFrames();
    EXPECT_FALSE(cache.find("t/sheet.png")->reduced());

    cache.setDetail(0.5f);
    const std::vector<Color> reduced = drawFrames();
    const std::shared_ptr<Texture> texture = cache.find("t/sheet.png");
    ASSERT_TRUE(texture->reduced());
    EXPECT_EQ(texture->pixelSize(), (Size{48, 24}));
    EXPECT_EQ(texture->devicePixelSize(), (Size{24, 12}));

    // Colours blur a little more where they meet inside a frame, at least as far as a pixel of the reduced picture
    // reaches on the screen, and are the same elsewhere: up to the edges, which show nothing of the next frame.
    ASSERT_EQ(reduced.size(), whole.size());
    std::vector<bool> nearAMeeting(whole.size());
    for (std::size_t x = 1; x < whole.size(); ++x)
        if (whole[x] != whole[x - 1] && whole[x] != kBlack && whole[x - 1] != kBlack)
            for (std::size_t near = x > 6 ? x - 6 : 0; near < std::min(x + 6, whole.size()); ++near)
                nearAMeeting[near] = true;
    for (std::size_t x = 0; x < whole.size(); ++x) {
        if (nearAMeeting[x])
            continue;
        SCOPED_TRACE(x);
        EXPECT_NEAR(reduced[x].r, whole[x].r, 2);
        EXPECT_NEAR(reduced[x].g, whole[x].g, 2);
        EXPECT_NEAR(reduced[x].b, whole[x].b, 2);
    }
    // The frames, their greyed copies among them, lie where they did.
    for (std::size_t x = 1; x < whole.size(); ++x)
        EXPECT_EQ(reduced[x] == kBlack, whole[x] == kBlack) << x;
}

TEST_F(Detail, FigureSheetsAreGatheredWithAllTheirPixelsAndNothingIsPastedOntoAReducedPicture) {
    writePicture("t/red.png", {10, 10}, kRed, kGreen);
    writeResource("t/red.plist", R"({"frames": {"red": {"rect": [0, 0, 10, 10]}}})");
    TextureCache& cache = TextureCache::current();
    cache.setDetail(0.5f);

    // Read ahead for drawing, the picture is reduced; for copying, it is whole, and a read never takes a reduced one.
    cache.prefetch("t/red.png");
    EXPECT_EQ(cache.read("t/red.png").width(), 10);
    std::shared_ptr<Texture> drawn = cache.load("t/red.png");
    EXPECT_TRUE(drawn->reduced());
    EXPECT_EQ(drawn->pixelSize(), (Size{10, 10}));
    EXPECT_THROW(drawn->paste(0, 0, Image(1, 1)), Error);

    // A sheet loaded for drawing is still gathered whole, not from the reduced pixels.
    {
        SheetAtlas atlas;
        const SpriteSheet sheet = atlas.read("t/red.plist");
        const std::shared_ptr<Texture> page = sheet.begin()->second->texture;
        EXPECT_FALSE(page->reduced());
        const auto sprite = scene().add<Sprite>(sheet.begin()->second);
        sprite->setPosition({100, 100});
        sprite->setScale(8);
        draw();
        EXPECT_EQ(pixel(70, 100), kRed);
        EXPECT_EQ(pixel(130, 100), kGreen);
        scene().removeAllChildren();
    }

    // A figure's sheet loaded for copying keeps its pixels for the pages.
    drawn.reset();
    step();
    cache.removeUnused();
    cache.prefetch("t/red.png", TextureCache::Use::Copying);
    std::shared_ptr<Texture> kept;
    cache.loadAsync(
        "t/red.png", [&](std::shared_ptr<Texture> texture) { kept = std::move(texture); }, TextureCache::Use::Copying);
    step();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->reduced());
    ASSERT_TRUE(kept->unsentPixels());
    EXPECT_EQ(kept->unsentPixels()->width(), 10);
}

} // namespace
} // namespace engine
