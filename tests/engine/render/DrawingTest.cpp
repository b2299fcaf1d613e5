/*
 * Builds small scenes of layers, sprites, labels and clips on a test stage, draws them, and checks
 * single screen pixels and counts of draw calls. Pictures and frame sheets are written as
 * resources first, because the sprites find them by name. After a change to the scene a test draws
 * again before it reads pixels or counts, so each check speaks of the newest frame. Screen
 * coordinates grow to the right and upwards, while the rectangles and offsets in a sheet count
 * down from its top.
 */
#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "stage/Stage.h"

#include <functional>

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Alpha is not compared, and each colour channel may be off by two, which leaves room for rounding
// in the blending.
MATCHER_P(Looks, color, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

class Drawing : public test::Stage {
protected:
    // The rectangle is in the parent's coordinates and its origin is the lower left corner, unlike
    // place(), which takes a centre.
    static Handle<Layer> block(Node& parent, const Rect& rect, Color color, int z = 0) {
        auto layer = parent.addChild(create<Layer>(color), z);
        layer->setPosition(rect.origin());
        layer->setContentSize(rect.size());
        return layer;
    }

    template <class T = Sprite>
    Handle<T> place(std::string_view picture, Vec2 centre) {
        auto sprite = scene().add<T>(picture);
        sprite->setPosition(centre);
        return sprite;
    }
};

// At x = 25 white, red, green and blue all overlap, and red wins by its z of 3. Only blue reaches
// x = 35, past the parent's own 30, and at x = 5 it stays hidden under the white.
TEST_F(Drawing, OrderIsByZThenByArrivalWithNegativeZUnderTheParent) {
    const auto parent = block(scene(), {0, 0, 30, 10}, kWhite);
    const auto early = block(*parent, {10, 0, 20, 10}, kRed, 3);
    block(*parent, {20, 0, 10, 10}, kGreen);
    block(*parent, {0, 0, 40, 10}, kBlue, -1);
    draw();
    EXPECT_THAT(pixel(5, 5), Looks(kWhite));
    EXPECT_THAT(pixel(25, 5), Looks(kRed));
    EXPECT_THAT(pixel(35, 5), Looks(kBlue));

    // With equal z the order of arrival decides again: red was added before green, so it now goes
    // under it.
    early->setZ(0);
    draw();
    EXPECT_THAT(pixel(25, 5), Looks(kGreen));
}

TEST_F(Drawing, CoveringFadedAdditiveAndGreySpritesBlendRightly) {
    // The left half is opaque and the right half has alpha 128, so each sprite is probed 10 to
    // either side of its centre.
    writePicture("t/red.png", {40, 40}, kRed, kRed.withAlpha(128));
    block(scene(), {0, 0, 400, 100}, kBlue);
    place("t/red.png", {50, 50});
    place("t/red.png", {150, 50})->setAdditive(true);
    const auto faded = scene().add<Node>();
    faded->setOpacity(128);
    faded->add<Sprite>("t/red.png")->setPosition({250, 50});
    draw();
    EXPECT_THAT(pixel(40, 50), Looks(kRed));
    // Red at alpha 128 over blue leaves 255 - 128 = 127 of the blue. The additive sprite adds the
    // same 128 of red and takes nothing away, so its blue stays 255.
    EXPECT_THAT(pixel(60, 50), Looks(Color{128, 0, 127}));
    EXPECT_THAT(pixel(160, 50), Looks(Color{128, 0, 255}));
    // The parent's opacity multiplies the picture's alpha: 128 × 128 / 255 is about 64, which
    // leaves 191 of the blue.
    EXPECT_THAT(pixel(260, 50), Looks(Color{64, 0, 191}));
    // One call is for the block and one for all three sprites, so neither additive blending nor
    // fading may split a batch.
    EXPECT_EQ(drawCalls(), 2);

    place("t/red.png", {350, 50})->setGrey(true);
    draw();
    // Grey is the weighted brightness of red, 0.299 × 255, about 76. At alpha 128 that gives 38,
    // and 38 + 127 makes the 165 in the blue channel.
    EXPECT_THAT(pixel(340, 50), Looks(Color{76, 76, 76}));
    EXPECT_THAT(pixel(360, 50), Looks(Color{38, 38, 165}));
}

TEST_F(Drawing, APictureJoinsAnEarlierBatchOfItsTextureOnlyPastWhatItDoesNotTouch) {
    writePicture("t/red.png", {40, 40}, kRed);
    writePicture("t/green.png", {40, 40}, kGreen);
    place("t/red.png", {50, 50});
    place("t/green.png", {150, 50});
    place("t/red.png", {250, 50});
    draw();
    EXPECT_EQ(drawCalls(), 2) << "the second red goes with the first, past the green that it does not touch";

    // This one spans x from 150 to 190 and so overlaps the green, which ends at 170. Joining the
    // first batch would draw it under the green, hence a third call.
    place("t/red.png", {170, 50});
    draw();
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_THAT(pixel(165, 50), Looks(kRed)) << "a red over the green stays over it";
    EXPECT_THAT(pixel(140, 50), Looks(kGreen));
}

TEST_F(Drawing, TrimmedFramesKeepTheirPlaceAndSlicedOnesTheirBorders) {
    writePicture("t/sheet.png", {40, 20}, kRed, kGreen);
    writeResource("t/sheet.plist", R"({"frames": {
        "corner.png": {"rect": [0, 0, 10, 10], "offset": [30, 0], "size": [40, 40]},
        "sliced.png": {"rect": [10, 0, 30, 20], "slice": [12, 5, 5, 5]}}})");
    writeResource("frames.index", R"({"corner.png": "t/sheet.plist", "sliced.png": "t/sheet.plist"})");
    // The 10 pixel frame belongs at the top right of a 40 pixel picture, so with its centre at
    // (20, 20) it covers 30 to 40 both ways and the rest stays empty.
    place("corner.png", {20, 20});
    // Flipping mirrors the whole untrimmed picture, not just the frame: the picture spans 100 to
    // 140, and the frame moves to its left end, 100 to 110.
    place("corner.png", {120, 20})->setFlippedX(true);
    // The frame begins with 10 red columns, inside its left border of 12. Unstretched, that border
    // turns green at x = 10; stretching the whole frame tenfold would keep it red up to x = 100.
    place("sliced.png", {150, 100})->setContentSize({300, 60});
    draw();
    EXPECT_THAT(pixel(35, 35), Looks(kRed));
    EXPECT_THAT(pixel(35, 5), Looks(kBlack));
    EXPECT_THAT(pixel(105, 35), Looks(kRed));
    EXPECT_THAT(pixel(8, 100), Looks(kRed));
    EXPECT_THAT(pixel(14, 100), Looks(kGreen));
}

TEST_F(Drawing, NestedClipsIntersectAndAnEmptyOneShowsNothing) {
    const auto outer = block(scene(), {100, 100, 100, 100}, kClear);
    // Inner spans 150 to 250 on the screen, but outer ends at 200, so only 150 to 200 may show.
    // Apart begins at x = 400, wholly outside outer, and their intersection is empty.
    const auto inner = block(*outer, {50, 50, 100, 100}, kClear);
    const auto apart = block(*outer, {300, 0, 50, 50}, kClear);
    for (const auto& clip : {outer, inner, apart})
        clip->setClips(true);
    // The fills reach far beyond their clips, so the clips alone decide where colour ends.
    block(*inner, {-500, -500, 2000, 2000}, kRed);
    block(*apart, {-500, -500, 2000, 2000}, kGreen);
    // Drawn after the clipped nodes and outside their area, this shows that clipping ends with the
    // subtree it belongs to.
    block(scene(), {0, 0, 10, 10}, kBlue);
    draw();
    EXPECT_THAT(pixel(150, 150), Looks(kRed));
    EXPECT_THAT(pixel(199, 199), Looks(kRed));
    for (const auto& [x, y] : {std::pair{149, 175}, {175, 149}, {200, 175}, {175, 200}, {425, 125}})
        EXPECT_THAT(pixel(x, y), Looks(kBlack)) << x << ", " << y;
    EXPECT_THAT(pixel(5, 5), Looks(kBlue));
}

TEST_F(Drawing, AStencilKeepsWhatItCoversOrTheRest) {
    scene().setFill(kBlue);
    for (const auto keep : {ClippingNode::Keep::Inside, ClippingNode::Keep::Outside}) {
        auto stencil = create<DrawNode>();
        stencil->fillCircle({100, 100}, 50, kGreen);
        const auto clip = scene().add<ClippingNode>(std::move(stencil), keep);
        block(*clip, {0, 0, 200, 200}, kRed);
        draw();
        const bool inside = keep == ClippingNode::Keep::Inside;
        // (100, 140) is 40 from the centre of the circle, within its radius of 50; (140, 140) is
        // about 57 away, but still within the red block.
        EXPECT_THAT(pixel(100, 140), Looks(inside ? kRed : kBlue));
        EXPECT_THAT(pixel(140, 140), Looks(inside ? kBlue : kRed));
        EXPECT_THAT(pixel(300, 100), Looks(kBlue));
        // Otherwise the next round would draw over this round's clip.
        clip->removeFromParent();
    }
}

TEST_F(Drawing, ProgressShowsItsShareOfThePicture) {
    writePicture("t/bar.png", {100, 100}, kRed, kGreen);
    const auto bar = place<ProgressBar>("t/bar.png", {50, 50});
    const auto shown = [&](ProgressBar::Fill fill, float percent) {
        bar->setFill(fill);
        bar->setPercent(percent);
        draw();
        // Eight points, clockwise from just past twelve o'clock.
        std::string colors;
        // Clockwise from the top, the points lie at about 4, 21, 29, 46, 54, 71, 79 and 96 percent
        // of a turn. At 63 percent the first five are therefore shown. The first four are on the
        // green right half, the others on the red left half.
        for (const auto& [x, y] :
             {std::pair{60, 90}, {90, 60}, {90, 40}, {60, 10}, {40, 10}, {10, 40}, {10, 60}, {40, 90}})
            colors += pixel(x, y).r > 128 ? 'r' : pixel(x, y).g > 128 ? 'g' : '.';
        return colors;
    };
    using enum ProgressBar::Fill;
    EXPECT_EQ(shown(Radial, 12), "g.......");
    EXPECT_EQ(shown(Radial, 50), "gggg....");
    EXPECT_EQ(shown(Radial, 63), "ggggr...");
    EXPECT_EQ(shown(Radial, 90), "ggggrrr.");
    // From the left, 70 percent reaches x = 70, which leaves out only the two points at x = 90.
    EXPECT_EQ(shown(FromLeft, 70), "g..grrrr");
    EXPECT_EQ(shown(FromTop, 20), "g......r");
}

TEST_F(Drawing, ATurningPageNarrowsAndItsNearEdgeGrows) {
    const auto page = scene().add<Node>();
    page->setPosition({667, 375});
    block(*page, {0, -200, 500, 400}, kWhite);
    // Linear turning puts the page at 60 degrees after 0.6 of its 0.9 seconds.
    page->run(act::turn(0.9s, 0, 90));
    const auto lit = [this](int x, int y) { return pixel(x, y).r > 100; };

    wait(0.6s);
    draw();
    // At 60 degrees a flat squeeze would end at x = 917 and y = 575.
    EXPECT_TRUE(lit(950, 600));
    EXPECT_TRUE(lit(950, 150));
    EXPECT_FALSE(lit(1000, 375));
    // Close to the hinge, perspective hardly changes the height, so the top edge stays near 575
    // there.
    EXPECT_TRUE(lit(672, 570));
    EXPECT_FALSE(lit(672, 585));

    // At 90 degrees the page is edge on, and nothing shows even two pixels from the hinge.
    wait(0.3s);
    draw();
    EXPECT_FALSE(lit(669, 375));
}

TEST_F(Drawing, AStillFrameIsShownOnceAndWhatChangesItShowsItAgain) {
    writePicture("t/red.png", {40, 40}, kRed);
    const auto sprite = place("t/red.png", {50, 50});
    const auto label = scene().add<Label>("still");
    label->setPosition({300, 300});
    EXPECT_TRUE(show());
    EXPECT_FALSE(show());
    step();
    EXPECT_FALSE(show()) << "time passing with nothing running changes nothing on the screen";

    sprite->setPosition({51, 50});
    EXPECT_TRUE(show());
    EXPECT_FALSE(show());
    label->setText("stirred");
    EXPECT_TRUE(show()) << "new letters";
    label->setText("still");
    EXPECT_TRUE(show()) << "known letters again, in other places";
    EXPECT_FALSE(show());

    sprite->run(act::fadeTo(0.1s, 0));
    for (int frame = 0; frame < 6; ++frame) {
        step();
        EXPECT_TRUE(show()) << "fading, frame " << frame;
    }
    wait(0.1s);
    // This may still show the last step of the fade, so its result is left unchecked; only the
    // call after it must find nothing new.
    show();
    EXPECT_FALSE(show()) << "faded out";
}

TEST_F(Drawing, WhatAnOpaquePictureCoversWholeIsLeftOutAndTheScreenLooksTheSame) {
    const Size screen = Director::current().visibleSize();
    writePicture("t/wall.png", screen, kBlue);
    // Just one step short of opaque in its right half, which is enough to make the whole picture
    // count as translucent.
    writePicture("t/glass.png", screen, kBlue, kBlue.withAlpha(254));
    writePicture("t/red.png", {40, 40}, kRed);
    place("t/red.png", {50, 50});
    block(scene(), {100, 0, 100, 100}, kGreen);
    const auto cover = place("t/glass.png", screen.centre());
    place("t/red.png", {300, 50});
    draw();
    EXPECT_EQ(drawCalls(), 4) << "what lies under a picture of which any pixel is translucent is drawn";
    EXPECT_THAT(pixel(50, 50), Looks(kBlue)) << "through its opaque half";
    EXPECT_THAT(pixel(300, 50), Looks(kRed));

    cover->setPicture("t/wall.png");
    draw();
    EXPECT_EQ(drawCalls(), 2) << "only the wall and the red over it";
    EXPECT_THAT(pixel(50, 50), Looks(kBlue));
    EXPECT_THAT(pixel(150, 50), Looks(kBlue));
    EXPECT_THAT(pixel(300, 50), Looks(kRed));

    // Each change breaks one condition for hiding what is below: a shift by one pixel bares a
    // column, opacity lets it through, and a slight rotation bares corners. The undo restores full
    // cover, so the cases do not add up.
    for (const auto& [change, undo] : std::vector<std::pair<std::function<void()>, std::function<void()>>>{
             {[&] {
                  cover->setPosition(screen.centre() + Vec2{1, 0});
              },
              [&] { cover->setPosition(screen.centre()); }},
             {[&] { cover->setOpacity(254); }, [&] { cover->setOpacity(255); }},
             {[&] { cover->setRotation(1); }, [&] { cover->setRotation(0); }},
         }) {
        change();
        draw();
        EXPECT_EQ(drawCalls(), 4) << "a wall that leaves any of the screen uncovered or shows through hides nothing";
        undo();
    }
}

TEST_F(Drawing, TextOfAnySizeFillsItsBoundsInOneBatch) {
    const auto label =
        scene().add<Label>("国 国", TextStyle{.fontSize = 100, .color = kRed, .outline = 4, .outlineColor = kGreen});
    label->setPosition({300, 300});
    // Another size and no outline, yet it must share the one draw call with the first label.
    scene().add<Label>("三国 abc")->setPosition({900, 300});
    draw();
    EXPECT_EQ(drawCalls(), 1);

    Vec2 low{1e6, 1e6}, high;
    // Only the outline is green, so the green pixels mark the outer bounds of the drawn text; the
    // scanned area leaves the second label out.
    for (int y = 150; y < 450; ++y)
        for (int x = 100; x < 500; ++x)
            if (pixel(x, y).g > 128) {
                low = {std::min(low.x, float(x)), std::min(low.y, float(y))};
                high = {std::max(high.x, float(x)), std::max(high.y, float(y))};
            }
    const Rect ink = Rect::between(low, high);
    EXPECT_LT((ink.centre() - label->position()).length(), 5);
    EXPECT_NEAR(ink.width, label->contentSize().width - 15, 12);
}

} // namespace
} // namespace engine
