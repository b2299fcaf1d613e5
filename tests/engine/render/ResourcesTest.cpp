/*
 * Drives resource loading with small pictures, sheets, fonts and effects written to files first,
 * then checks what the caches, nodes and line breaker make of them. Background decoding is asked
 * for through the current texture cache, and its callbacks run only once a frame is stepped.
 * Damaged or absent files go through a table of loaders whose logged errors must name the culprit.
 * The later tests compare broken lines of text and count living particles at known moments. Each
 * test starts from the shared stage, so files have to be written before the call that reads them.
 */
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/LineBreaking.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "stage/Stage.h"
#include "support/Errors.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Resources : public test::Stage {};

TEST_F(Resources, PicturesDecodedInTheBackgroundCompleteInOrderWithTheFormatOfTheirRequest) {
    writePicture("t/a.png", {8, 4}, kWhite);
    writePicture("t/b.png", {2, 2}, kWhite);
    TextureCache& cache = TextureCache::current();
    std::vector<std::shared_ptr<Texture>> held;
    const auto hold = [&](std::shared_ptr<Texture> texture) { held.push_back(std::move(texture)); };
    // The default format changes between the requests, not between the completions: t/a.png keeps
    // RGB565 although the default is RGBA4444 by the time its callback runs.
    cache.setDefaultFormat(PixelFormat::RGB565);
    cache.loadAsync("t/a.png", hold);
    cache.loadAsync("t/none.png", hold);
    cache.setDefaultFormat(PixelFormat::RGBA4444);
    cache.loadAsync("t/b.png", hold);
    EXPECT_TRUE(held.empty());

    EXPECT_THAT(test::loggedErrors([&] { step(); }), HasSubstr("t/none.png"));
    // A picture that cannot be read still gets its callback, with null and in its turn, so a
    // caller counting completions is not left waiting.
    ASSERT_THAT(held, ElementsAre(cache.find("t/a.png"), nullptr, cache.find("t/b.png")));
    EXPECT_EQ(held[0]->format(), PixelFormat::RGB565);
    EXPECT_EQ(held[2]->format(), PixelFormat::RGBA4444);

    // This drops the test's hold on t/b.png while held[0] keeps t/a.png, so removeUnused() may let
    // go of only the second.
    held.pop_back();
    cache.removeUnused();
    EXPECT_TRUE(cache.find("t/a.png"));
    EXPECT_FALSE(cache.find("t/b.png"));
}

TEST_F(Resources, APictureReadForCopyingIsNotKeptAndItsPrefetchedDecodingServesOnce) {
    writePicture("t/a.png", {2, 2}, kWhite);
    TextureCache& cache = TextureCache::current();
    cache.prefetch("t/a.png");
    EXPECT_EQ(cache.read("t/a.png").at(0, 0), kWhite);
    // The decoding is not kept: the picture is read again as it is now.
    writePicture("t/a.png", {2, 2}, Color{255, 0, 0});
    EXPECT_EQ(cache.read("t/a.png").at(0, 0), (Color{255, 0, 0}));
    EXPECT_FALSE(cache.find("t/a.png"));
    EXPECT_THROW(cache.read("t/none.png"), Error);
}

// Waiting for one picture and only then asking for the next puts their decodings end to end.
TEST_F(Resources, PicturesAskedForOnlyAfterAWaitInTheSameFrameAreToldAsChained) {
    for (const char* file : {"t/a.png", "t/b.png", "t/c.png", "t/d.png", "t/e.png"})
        writePicture(file, {2, 2}, kWhite);
    TextureCache& cache = TextureCache::current();
    // Asked for before the first wait, t/c.png can decode alongside t/a.png and is not chained.
    // t/b.png is first asked for after load() has waited, so it alone is told.
    cache.prefetch("t/c.png");
    cache.load("t/a.png");
    cache.load("t/c.png");
    cache.read("t/b.png");
    EXPECT_THAT(cache.takeChained(), ElementsAre("t/b.png"));

    cache.load("t/d.png");
    // The step starts a new frame, which makes t/e.png the first wait in it, and nothing noted in
    // the frame before is left to take.
    step();
    cache.load("t/e.png");
    EXPECT_THAT(cache.takeChained(), testing::IsEmpty());
}

TEST_F(Resources, WhatIsMissingOrDamagedIsNamedAndTheGameGoesOn) {
    writePicture("t/good.png", {16, 16}, kWhite);
    const std::string png = Files::current().read("t/good.png");
    std::string scrambled = png, huge = png;
    // The closing chunk of a PNG takes 12 bytes, so the byte 22 from the end lies in the chunk
    // before it: the content is damaged while the length stays right.
    scrambled[png.size() - 22] ^= 0x55;
    // Bytes 16 to 19 of a PNG hold its width, high byte first, so this turns 16 into 0x7F0010, or
    // 8,323,088 pixels.
    huge[17] = 0x7f;
    writeResource("t/cut.png", png.substr(0, png.size() / 2));
    writeResource("t/scrambled.png", scrambled);
    writeResource("t/huge.png", huge);
    // The frame starts at 8 and is 16 wide, so it reaches to 24 in a picture of 16.
    writeResource("t/good.plist", R"({"frames": {"x.png": {"rect": [8, 8, 16, 16]}}})");
    writeResource("t/good.fnt",
                  R"({"lineHeight": 8, "glyphs": {"1": {"rect": [0, 0, 4, 8], "offset": [0, 0], "advance": 4}}})");
    writeResource("t/flood.plist", R"({"picture": "t/good.png", "rate": 1e9})");
    writeResource("t/bad.skel", R"({"bones": 3})");

    // Each pair holds the text that the log must contain and the action that provokes it. The name
    // can differ from the argument: the skeleton is asked for as t/bad and reported as t/bad.skel.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"t/cut.png", [&] { scene().add<Sprite>("t/cut.png"); }},
        {"t/scrambled.png", [&] { scene().add<Sprite>("t/scrambled.png"); }},
        {"t/huge.png", [&] { scene().add<Sprite>("t/huge.png"); }},
        {"no_such_frame.png", [&] { scene().add<Sprite>("no_such_frame.png"); }},
        {"t/good.plist", [&] { SpriteFrameCache::current().addSheet("t/good.plist"); }},
        {"t/none.fnt", [&] { scene().add<BitmapLabel>("t/none.fnt", "1"); }},
        {"t/good.fnt has no \"2\"", [&] { scene().add<BitmapLabel>("t/good.fnt", "12"); }},
        {"t/flood.plist", [&] { scene().add<Particles>("t/flood.plist"); }},
        {"t/bad.skel", [&] { scene().add<Skeleton>("t/bad")->setAnimation("wait"); }},
        {"U+10FFFD", [&] { scene().add<Label>("\U0010FFFD"); }},
    };
    for (const auto& [name, load] : cases)
        EXPECT_THAT(test::loggedErrors(load), HasSubstr(name));
    // The nodes made from bad resources may still be in the scene, so a whole frame has to update
    // and draw with them.
    step();
    draw();
}

TEST_F(Resources, LinesBreakByTheRulesOfChineseTypesetting) {
    // A Chinese character counts 10 wide here and a line holds 40, so four fit.
    const auto lines = [](std::u32string_view text) { return breakLines(text, 10, 40); };
    EXPECT_THAT(lines(U"一二三四五六七八"), ElementsAre(U"一二三四", U"五六七八"));
    // A full stop may not begin a line, so 四 moves down with it although it would have fitted
    // above.
    EXPECT_THAT(lines(U"一二三四。五"), ElementsAre(U"一二三", U"四。五"));
    // A paragraph does not end with one character alone on its line, nor with one and its punctuation.
    EXPECT_THAT(lines(U"一二三四五六七八九"), ElementsAre(U"一二三四", U"五六七", U"八九"));
    // The newline ends a paragraph, so the rule applies to 九。 before it, while the 一 after it is a
    // whole paragraph and may stand alone.
    EXPECT_THAT(lines(U"一二三四五六七八九。\n一"), ElementsAre(U"一二三四", U"五六七", U"八九。", U"一"));
    EXPECT_THAT(lines(U"一二三四五六七八九。”"), ElementsAre(U"一二三四", U"五六七", U"八九。”"));
    // Unless the line would not hold the character taken along.
    EXPECT_THAT(lines(U"一二三四五六七八九。。。"), ElementsAre(U"一二三四", U"五六七八", U"九。。。"));
    // The number is not split, and the space at the break goes to neither line.
    EXPECT_THAT(lines(U"一二三 1500"), ElementsAre(U"一二三", U"1500"));
    // With nothing but punctuation there is no character to take along, so the line breaks where
    // it is full.
    EXPECT_THAT(lines(U"。。。。。"), ElementsAre(U"。。。。", U"。"));
    EXPECT_THAT(lines(U"一\n\n二"), ElementsAre(U"一", U"", U"二"));
    EXPECT_THAT(lines(U""), ElementsAre(U""));
}

TEST_F(Resources, ParticlesKeepTheirCountAtAnyFrameRateAndAFinishedEffectRemovesItself) {
    writePicture("t/dot.png", {2, 2}, kWhite);
    // At 1.25 s the first emitter has 10 × 0.5 = 5 particles alive, and the burst of 0.9 s lives
    // until 1.4 s. The last particles are born by 2 s and gone by 2.5 s, when the effect must have
    // removed itself.
    writeResource("t/puff.plist", R"({"emitters": [{"picture": "t/dot.png", "rate": 10, "life": 0.5, "duration": 2},
                                                   {"picture": "t/dot.png", "burst": 7, "delay": 0.9, "life": 0.5}]})");
    // At 4 frames a second the burst at 0.9 s falls between the frames at 0.75 s and 1 s, so a
    // coarse step must not lose or shift it.
    for (const int rate : {4, 144}) {
        const auto puff = scene().add<Particles>("t/puff.plist");
        wait(1.25s, 1.0s / rate);
        EXPECT_EQ(puff->particleCount(), 5u + 7u) << rate;
        wait(1.25s, 1.0s / rate);
        EXPECT_FALSE(puff);
    }
}

} // namespace
} // namespace engine
