/*
 * Gathers several sprite sheets into shared page textures and checks the result by drawing it and
 * reading pixels back. Each test writes one-frame sheets of a plain colour, reads them through a
 * SheetAtlas and shows them side by side, so a wrong place on the page appears as a wrong colour.
 * Drawing also sends a page to the card, so whether a sheet is read before or after show() decides
 * which behaviour is tested.
 */
#include "engine/render/SheetAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "stage/Stage.h"

namespace engine {
namespace {

class SheetPages : public test::Stage {
protected:
    // The single frame covers the whole picture, so the edge of the frame is also the edge of the
    // sheet, and whatever lies next to it on a page would show there.
    void writeSheet(const std::string& name, Color color, int height = 10) {
        writePicture("t/" + name + ".png", {10, float(height)}, color);
        writeResource("t/" + name + ".plist",
                      fmt::format(R"({{"frames": {{"{}": {{"rect": [0, 0, 10, {}]}}}}}})", name, height));
    }

    /// The frame `name` of each sheet, blown up so that its edges are sampled between pixels.
    void show(const std::vector<SpriteSheet>& sheets) {
        // Without this the sprites of an earlier show() would still be drawn and counted.
        scene().removeAllChildren();
        float x = 100;
        for (const SpriteSheet& sheet : sheets) {
            const auto sprite = scene().add<Sprite>(sheet.begin()->second);
            sprite->setPosition({x, 100});
            // A frame 10 wide becomes 93 wide, and with 150 from one sprite to the next they stay
            // 57 apart on screen. Colour from a neighbour can then only come from the page.
            sprite->setScale(9.3f);
            x += 150;
        }
        draw();
    }
};

TEST_F(SheetPages, SheetsSideBySideOnAPageDoNotBleedIntoEachOther) {
    writeSheet("red", {255, 0, 0});
    writeSheet("green", {0, 255, 0});
    show({readSpriteSheet("t/red.plist"), readSpriteSheet("t/green.plist")});
    // Drawn from their own textures, the sheets have no neighbours, so this row of pixels is the
    // reference for the gathered ones.
    std::vector<Color> alone;
    for (int x = 40; x < 320; ++x)
        alone.push_back(pixel(x, 100));

    SheetAtlas atlas;
    const std::vector gathered{atlas.read("t/red.plist"), atlas.read("t/green.plist")};
    // Were the two on different pages, the comparison below would prove nothing.
    ASSERT_EQ(gathered[0].begin()->second->texture, gathered[1].begin()->second->texture);
    show(gathered);
    // Sharing a texture is what lets both sprites go out in one call.
    EXPECT_EQ(drawCalls(), 1);
    for (int x = 40; x < 320; ++x)
        EXPECT_EQ(pixel(x, 100), alone[std::size_t(x - 40)]) << x;
}

TEST_F(SheetPages, ASheetGatheredAfterItsPageWentToTheCardStillShows) {
    writeSheet("red", {255, 0, 0});
    writeSheet("blue", {0, 0, 255});
    SheetAtlas atlas;
    const SpriteSheet red = atlas.read("t/red.plist");
    // This draw sends the page to the card before the blue sheet is read into it.
    show({red});
    const SpriteSheet blue = atlas.read("t/blue.plist");
    // The blue pixels have to reach a texture that is already on the card, not a new one.
    ASSERT_EQ(red.begin()->second->texture, blue.begin()->second->texture);
    show({red, blue});
    EXPECT_EQ(pixel(100, 100), (Color{255, 0, 0}));
    EXPECT_EQ(pixel(250, 100), (Color{0, 0, 255}));
}

TEST_F(SheetPages, PagesSentAheadReachTheCardInTheNextFramesDrawnAndShowAsBefore) {
    writeSheet("red", {255, 0, 0});
    SheetAtlas atlas;
    const SpriteSheet red = atlas.read("t/red.plist");
    const std::shared_ptr<Texture> page = red.begin()->second->texture;
    // Queued first and then let go here, this texture must not keep the page from being sent.
    auto gone = std::make_shared<Texture>(Image(4, 4));
    TextureCache::current().sendAhead(gone);
    gone.reset();
    atlas.sendAhead();
    ASSERT_FALSE(page->sent());

    // The scene is empty, so the page can reach the card only through the queue and not because a
    // sprite needs it.
    draw();
    EXPECT_TRUE(page->sent());
    EXPECT_FALSE(TextureCache::current().nextToSend());
    show({red});
    EXPECT_EQ(pixel(100, 100), (Color{255, 0, 0}));
}

TEST_F(SheetPages, APageIsOnlyAsTallAsItsSheetsUntilItGoesToTheCard) {
    writeSheet("red", {255, 0, 0});
    writeSheet("tall", {0, 255, 0}, 600);
    writeSheet("blue", {0, 0, 255});
    SheetAtlas atlas;
    const SpriteSheet red = atlas.read("t/red.plist");
    const std::shared_ptr<Texture> page = red.begin()->second->texture;
    const float shortPage = page->pixelSize().height;
    EXPECT_LT(shortPage, 600);

    // The page grows to take the tall sheet, and what it held stays where it was.
    const SpriteSheet tall = atlas.read("t/tall.plist");
    ASSERT_EQ(tall.begin()->second->texture, page);
    EXPECT_GE(page->pixelSize().height, 600);
    EXPECT_LT(page->pixelSize().height, 2048);
    // The red frame was read before the page grew, so it must still find its pixels now that the
    // height has changed. This draw also sends the page, which fixes its size for what follows.
    show({red, tall});
    EXPECT_EQ(pixel(100, 100), (Color{255, 0, 0}));
    EXPECT_EQ(pixel(250, 100), (Color{0, 255, 0}));

    // Once it has gone to the card it keeps its size: a sheet that does not fit goes to a page of its own.
    const float sent = page->pixelSize().height;
    writeSheet("taller", {0, 0, 255}, 1500);
    const SpriteSheet taller = atlas.read("t/taller.plist");
    EXPECT_NE(taller.begin()->second->texture, page);
    EXPECT_EQ(page->pixelSize().height, sent);
    // The three sprites now come from two pages, and the older frames must still show their own
    // colours.
    show({red, tall, taller});
    EXPECT_EQ(pixel(100, 100), (Color{255, 0, 0}));
    EXPECT_EQ(pixel(400, 100), (Color{0, 0, 255}));
}

} // namespace
} // namespace engine
