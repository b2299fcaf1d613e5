/*
 * Opens the handbook and checks how entries are drawn for units the player knows to different
 * degrees, and how the tabs of troops and generals differ in the cords and backgrounds around
 * their entries.
 */
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

struct Handbook : test::GameTest {
    Handbook() { startOnEmptyScene(); }
};

TEST_F(Handbook, AnEntryShowsWhatThePlayerKnowsOfItsUnit) {
    // Being seen lies between the two other cases: GW004 gets its icon, but greyed and without the
    // background, while GW001 has both and GW005 neither.
    db().saveIllustrate("GW004", Illustrate::Seen);
    play("open HandbookLayer");
    // Entries come with their layouts, so the n-th entry is the (2n-1)-th of the name.
    play("expect HandbookObject#1/handbook_icon_GW001.png\nexpect HandbookObject#1/bg");
    play("expect HandbookObject#7/handbook_icon_GW004.png\nexpect-no HandbookObject#7/bg");
    play("expect-no HandbookObject#9/handbook_icon_GW005.png\nexpect-no HandbookObject#9/bg");
    const auto& icon = dynamic_cast<Sprite&>(playtest::requireTarget("HandbookObject#7/handbook_icon_GW004.png"));
    EXPECT_EQ(icon.color(), (Color{120, 120, 120}));
    // An unknown unit still shows its words.
    play("tap HandbookObject#9/button\nexpect Text_4 精锐鸭弓手");
}

TEST_F(Handbook, TheLastRowOfATabHangsNoCord) {
    // Numbers 41 and 59 are the 21st and the 30th entry. The 18th, at number 35, still has its
    // cord.
    play("open HandbookLayer\nreveal HandbookObject#41\nexpect-no HandbookObject#41/line\nexpect "
         "HandbookObject#35/line");
    play("tap button2\nreveal HandbookObject#59\nexpect-no HandbookObject#59/line");
}

TEST_F(Handbook, TheGeneralsStandApartWhereTheTroopsGradesHangInChains) {
    play("open HandbookLayer\nexpect HandbookObject#1/first_bg\nexpect HandbookObject#1/line");
    play("tap button2");
    // Steps of two pass over the layouts, so 1 to 11 covers the first six entries.
    for (int entry = 1; entry <= 11; entry += 2)
        play(fmt::format("expect-no HandbookObject#{0}/line\nexpect-no HandbookObject#{0}/first_bg", entry));
}

} // namespace
} // namespace tarnvale
