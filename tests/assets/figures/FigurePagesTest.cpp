#include "engine/animation/Skeleton.h"
#include "engine/render/SheetAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/system/ResourceCache.h"
#include "native/platform/DCommon.h"
#include "native/tables/Tables.h"
#include "stage/Stage.h"

namespace engine {
namespace {

class FigurePages : public test::Stage {
protected:
    /// Troops and generals of many kinds, crowded so that each overlaps its neighbours, in poses that reach the edges
    /// of their pictures: turned, grown and caught mid-swing.
    void crowd() {
        const tarnvale::Tables tables;
        std::vector<std::string> bases;
        int count = 0;
        for (const auto& troop : tables.troops)
            if (count++ % 3 == 0 && bases.size() < 8)
                bases.push_back(tarnvale::DCommon::resource(troop.id));
        for (const auto& general : tables.generals)
            if (count++ % 5 == 0 && bases.size() < 12)
                bases.push_back(tarnvale::DCommon::resource(general.id));
        for (std::size_t index = 0; index < bases.size(); ++index) {
            const auto figure = scene().add<Skeleton>(bases[index]);
            figure->setPosition({120 + 95.f * float(index), 180 + 35.f * float(index % 3)});
            const float size = index % 4 == 1 ? 1.35f : 1;
            figure->setScale({index % 2 ? -size : size, size});
            figure->setRotation(index % 5 == 2 ? 7.5f : 0);
            figure->setAnimation(index % 3 ? "attack" : "walk");
            figure->seek(Seconds(0.05 * double(index)));
        }
    }

    std::vector<Color> screen() {
        draw();
        std::vector<Color> pixels;
        const Size size = visibleSize();
        for (int y = 0; y < int(size.height); ++y)
            for (int x = 0; x < int(size.width); ++x)
                pixels.push_back(pixel(x, y));
        return pixels;
    }
};

TEST_F(FigurePages, FiguresOnSharedPagesLookAsOnTheirOwnSheetsInFewBatches) {
    // A sheet alone would be read at the screen's detail, and one gathered on a page whole: here both are whole.
    TextureCache::current().setDetail(0);
    crowd();
    const std::vector<Color> alone = screen();
    const int aloneCalls = drawCalls();
    scene().removeAllChildren();
    step();
    ResourceCache::current().removeUnused();

    const SheetAtlas atlas;
    crowd();
    const std::vector<Color> gathered = screen();
    ASSERT_EQ(gathered.size(), alone.size());
    // A page is larger than a sheet, so the graphics card rounds where a sample falls between pixels a little
    // differently: a channel may come out a step off, or two where such pieces overlap, never more.
    int furthest = 0;
    for (std::size_t index = 0; index < alone.size(); ++index)
        for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
            furthest = std::max(furthest, std::abs(int(gathered[index].*channel) - int(alone[index].*channel)));
    EXPECT_LE(furthest, 2);
    EXPECT_GT(std::ranges::count(alone, kBlack), 0);
    EXPECT_LT(std::ranges::count(alone, kBlack), std::ptrdiff_t(alone.size()) * 9 / 10) << "the crowd is drawn";
    EXPECT_LE(drawCalls() * 4, aloneCalls) << "one batch to a page";
}

} // namespace
} // namespace engine
