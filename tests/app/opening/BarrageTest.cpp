/*
 * Runs the comment overlay from start to finish and looks at each step for labels that print over
 * each other. The same check is repeated for twelve seeds at three screen widths, since the layout
 * depends on chance and on the room there is.
 */
#include "app/layers/opening/BarrageLayer.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// The comment overlay at a width, on several seeds.
class Barrage : public test::GameTest, public testing::WithParamInterface<float> {
protected:
    Barrage() : GameTest({.simulation = engine::Simulation{.screen = {GetParam(), 750}}}) { startOnEmptyScene(); }

    /// More than touching.
    static bool overlap(const Rect& one, const Rect& other) {
        // Boxes that share only an edge have a common area of zero width or height, which doesn't
        // count.
        const Rect common = one.intersection(other);
        return common.width > 0 && common.height > 0;
    }
};

TEST_P(Barrage, NoCommentPrintsOverAnother) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Reseeds the game's shared generator in place. It has to come before the overlay is
        // added, so that whatever the overlay draws follows from the seed.
        static_cast<RandomStream&>(Random::current()) = RandomStream(seed);
        const auto overlay = runningScene().add<BarrageLayer>();
        const Rect screen{{}, visibleSize()};
        // 300 steps of 0.02 give the overlay 6 seconds. The handle turns false once the overlay
        // has removed itself, which ends the loop early.
        for (int frame = 0; overlay && frame < 300; ++frame) {
            std::vector<const Label*> shown;
            for (const Node* child : overlay->children())
                if (const auto* label = dynamic_cast<const Label*>(child);
                    label && overlap(label->boundsOnScreen(), screen))
                    shown.push_back(label);
            // Compares each pair once. The first overlap ends the test, so later seeds aren't
            // tried.
            for (std::size_t one = 0; one < shown.size(); ++one)
                for (std::size_t other = one + 1; other < shown.size(); ++other)
                    if (overlap(shown[one]->boundsOnScreen(), shown[other]->boundsOnScreen()))
                        return ADD_FAILURE() << shown[one]->text() << " prints over " << shown[other]->text();
            play("wait 0.02");
        }
        EXPECT_FALSE(overlay) << "the comments never all crossed";
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Barrage, testing::Values(1000.f, 1334.f, 1667.f));

} // namespace
} // namespace tarnvale
