/*
 * Opens the map scenes one by one and checks their layout by node name, then their coverage by
 * looking at drawn pixels. For the second, a magenta layer is put behind the map and the map is
 * slid left as a camera would move right; magenta that shows through marks a hole.
 */
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/Layout.h"
#include "stage/Stage.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kMapCount = 12;
constexpr Size kMap{3000, 750};
constexpr Size kScreen{1334, 750};
constexpr float kGroundLine = 190;
constexpr float kShake = 30;

class Battlefield : public test::Stage, public testing::WithParamInterface<int> {
protected:
    Handle<Layout> open() {
        return scene().add<Layout>(fmt::format("resources/csb/map/mapFix_{}/MapScene.csb", GetParam()));
    }

    /// How many pixels of a coarse grid, and of the screen's edges, show the magenta that lies behind the map.
    int barePixels() {
        // The outermost rows and columns are read pixel by pixel, since a gap there may be one
        // pixel wide, and the inside at every 9th pixel to save time. Corners and grid points on
        // an edge count more than once, so only zero or not zero is meaningful.
        draw();
        constexpr int kStride = 9;
        const int right = int(kScreen.width) - 1, top = int(kScreen.height) - 1;
        const auto bare = [this](int x, int y) {
            const Color color = pixel(x, y);
            return color.r > 200 && color.b > 200 && color.g < 90;
        };
        int count = 0;
        for (int x = 0; x <= right; ++x)
            count += bare(x, 0) + bare(x, top);
        // With the camera at its farthest, 1666 + 30 = 1696, the map's nominal right edge falls at
        // 3000 - 1696 = 1304. Column 1334 - 1 - 30 = 1303 is the last one inside it, where a thin
        // seam could slip between grid points.
        for (int y = 0; y <= top; ++y)
            count += bare(0, y) + bare(right, y) + bare(right - int(kShake), y);
        for (int x = 0; x <= right; x += kStride)
            for (int y = 0; y <= top; y += kStride)
                count += bare(x, y);
        return count;
    }
};

TEST_P(Battlefield, HasBothGatesInTwoStagesAndTwoTilesOfForeground) {
    const auto map = open();
    ASSERT_EQ(map->contentSize(), kMap);

    const auto gates = map->require<Node>("GateLayer");
    for (const std::string side : {"fri", "enemy"}) {
        for (const char half : {'L', 'R'}) {
            const auto whole = gates->require<Node>(fmt::format("{}_1{}", side, half));
            const auto damaged = gates->require<Node>(fmt::format("{}_2{}", side, half));
            EXPECT_TRUE(whole->isVisible());
            EXPECT_FALSE(damaged->isVisible());
            EXPECT_EQ(whole->position(), damaged->position());
        }
        // The outer end of the side's gate: x = 0 for `fri`, x = 3000 for `enemy`.
        const float end = side == "fri" ? 0 : kMap.width;
        EXPECT_TRUE(gates->require<Node>(side + "_1L")->boundsInParent().contains({end, kGroundLine})) << side;
        EXPECT_FALSE(gates->require<ProgressBar>(side + "NodeBar/LoadingBar")->isShown());
    }

    // Tiles leapfrog by the map's width.
    const Rect first = map->require<Node>("MidViewLayer/MoveNode1")->boundsInParent();
    const Rect second = map->require<Node>("MidViewLayer/MoveNode2")->boundsInParent();
    EXPECT_EQ(first.width, kMap.width);
    // The second tile starts exactly where the first ends, with neither gap nor overlap.
    EXPECT_EQ(second.x, first.right());
}

TEST_P(Battlefield, CoversTheScreenFromEndToEndEvenWhenShaken) {
    scene().add<Layer>(Color{255, 0, 255});
    // Proves that bare magenta is recognised, without which the zeros below would mean nothing.
    ASSERT_GT(barePixels(), 0);

    const auto map = open();
    const float farthest = kMap.width - kScreen.width;
    for (const float camera : {0.0f, farthest / 2, farthest, farthest + kShake}) {
        map->setPosition({-camera, 0});
        EXPECT_EQ(barePixels(), 0) << "with the camera at " << camera;
    }
}

// The end of `Range` is excluded, so this runs maps 1 to 12.
INSTANTIATE_TEST_SUITE_P(Maps, Battlefield, testing::Range(1, kMapCount + 1));

} // namespace
} // namespace engine
