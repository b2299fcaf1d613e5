#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

class TreasureResultTest : public test::GameTest {
protected:
    TreasureResultTest() { startOnEmptyScene(); }
};

// However many stars a prize has, its marks sit in an even row centred under the title.
TEST_F(TreasureResultTest, TheStarMarksAreCentredOnTheCard) {
    // Rows of the normal pool: provender (one star), silver (two), a general (three), a gem (four), a general (five).
    const struct {
        int row;
        int stars;
    } prizes[] = {{9, 1}, {21, 2}, {22, 3}, {42, 4}, {52, 5}};
    std::string rows;
    for (const auto& prize : prizes)
        rows += fmt::format(" {}", prize.row);
    play("open TreasureResultLayer" + rows + "\nwait 1.6");

    for (const auto& prize : prizes) {
        const Node* card = playtest::findTarget("TreasureResultItem");
        ASSERT_NE(card, nullptr);
        const float middle = card->screenPosition().x;
        float sum = 0;
        std::vector<float> places;
        for (int mark = 1; mark <= 5; ++mark) {
            const Node* star = playtest::findTarget(fmt::format("tr_star{}", mark));
            if (mark <= prize.stars) {
                ASSERT_NE(star, nullptr) << "row " << prize.row << " mark " << mark;
                places.push_back(star->screenPosition().x);
                sum += places.back() - middle;
            } else {
                EXPECT_EQ(star, nullptr) << "row " << prize.row << " mark " << mark;
            }
        }
        EXPECT_NEAR(sum, 0, 0.5) << "row " << prize.row;
        for (std::size_t mark = 1; mark < places.size(); ++mark)
            EXPECT_NEAR(places[mark] - places[mark - 1], places[1] - places[0], 0.5) << "row " << prize.row;
        play("tap 667 375\nwait 0.3");
    }
}

} // namespace
} // namespace tarnvale
