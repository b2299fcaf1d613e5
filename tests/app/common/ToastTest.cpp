/*
 * Checks how short messages share the screen: where they stand, how long they last and what
 * happens when several come together. A helper steps through the frames, comparing the bounds of
 * the toasts that are up until the last one is gone. The tests show toasts directly, or cause them
 * through purchases and gift lists, and advance the clock by script.
 */
#include "app/common/CommonUtil.h"
#include "app/common/Purchases.h"
#include "app/common/Toasts.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

class Toasts : public test::GameTest {
protected:
    Toasts() { startOnEmptyScene(); }

    /// Watches the toasts frame by frame until they have all gone, and fails where two meet or one leaves the screen.
    void expectApartUntilGone() {
        const Rect screen{{}, visibleSize()};
        // The limit of 400 steps of 0.02 seconds gives the toasts eight seconds to leave, so one
        // that stays forever ends in a failure rather than a hang.
        int frames = 0;
        for (; !toastsShown().empty() && frames < 400; ++frames) {
            const std::vector<const Toast*> toasts = toastsShown();
            for (std::size_t one = 0; one < toasts.size(); ++one) {
                const Rect bounds = toasts[one]->boundsOnScreen();
                // Two opposite corners are enough, since a rectangle whose lower left and upper
                // right lie on the screen lies on it entirely.
                if (!screen.contains({bounds.x, bounds.y}) || !screen.contains({bounds.right(), bounds.top()}))
                    return ADD_FAILURE() << toasts[one]->label().text() << " leaves the screen";
                // Starting after the current toast compares each pair once and keeps a toast from
                // being held against itself.
                for (std::size_t other = one + 1; other < toasts.size(); ++other)
                    if (bounds.intersects(toasts[other]->boundsOnScreen()))
                        return ADD_FAILURE()
                               << toasts[one]->label().text() << " meets " << toasts[other]->label().text();
            }
            play("wait 0.02");
        }
        EXPECT_LT(frames, 400) << "the toasts never went";
    }

    static Vec2 usualPlace() { return screenCentre() + Vec2{0, 100}; }
};

TEST_F(Toasts, TheFirstStandsInItsPlaceAndThoseThatComeWithItStandApart) {
    // The last column names the toast that must hold the usual place, which need not be the one
    // requested first. In the VIP row 90 + 100 silver passes the mark for level 2, and that
    // message holds the place.
    const struct {
        const char* what;
        std::function<void()> show;
        const char* first;
    } cases[] = {
        {"two at once",
         [] {
             CommonUtil::showText("获得200元宝,请查收", runningScene());
             CommonUtil::showText("获得VIP2特权", runningScene());
         },
         "获得200元宝,请查收"},
        {"silver that raises the VIP level",
         [] {
             player().setVip(1);
             prefs().setInteger(kVipSilverKey, 90);
             directByRMB(Product::MiddleSilverPack);
         },
         "获得VIP2特权"},
        {"the small lucky bag", [] { directByRMB(Product::SmallLuckyBag); }, "获得诚意小福袋,请查收"},
        {"the large lucky bag", [] { directByRMB(Product::BigLuckyBag); }, "获得超值大福袋,请查收"},
        {"rising ones over a fading one",
         [] {
             // The gift lines are requested before the fading message, yet the fading one must get
             // the usual place.
             showResult1({"铜钱 x3000", "高级抽奖券 x1", "元宝 x20", "粮草 x5"});
             CommonUtil::showText("领取成功", runningScene());
         },
         "领取成功"},
    };
    for (const auto& [what, show, first] : cases) {
        SCOPED_TRACE(what);
        show();
        // One short step lets the toasts be placed before their positions are read.
        play("wait 0.02");
        const std::vector<const Toast*> toasts = toastsShown();
        ASSERT_FALSE(toasts.empty());
        const auto firstToast = std::ranges::find(toasts, std::string_view(first), [](const Toast* toast) {
            return std::string_view(toast->label().text());
        });
        ASSERT_NE(firstToast, toasts.end());
        EXPECT_NEAR((*firstToast)->screenPosition().y, usualPlace().y, 1);
        expectApartUntilGone();
    }
}

TEST_F(Toasts, OneAloneKeepsItsPlaceAndTimeAndTheWordsLieOnAPlate) {
    CommonUtil::showText("体力不足", runningScene());
    play("wait 0.02");
    ASSERT_EQ(toastsShown().size(), 1U);
    const Toast& toast = *toastsShown().front();
    EXPECT_NEAR(toast.screenPosition().x, usualPlace().x, 1);
    EXPECT_NEAR(toast.screenPosition().y, usualPlace().y, 1);
    const Rect words = toast.label().boundsOnScreen();
    const Rect plate = toast.boundsOnScreen();
    EXPECT_TRUE(plate.contains({words.x, words.y}) && plate.contains({words.right(), words.top()}));
    // The toast is still up after 1.92 seconds and gone after 2.12, which puts its life at about
    // two seconds.
    play("wait 1.9\nexpect \"体力不足\"\nwait 0.2\nexpect-no \"体力不足\"");
}

TEST_F(Toasts, AWordSaidAgainTakesThePlaceOfTheOneStillUpAndALineSaidTwiceInOneMessageStays) {
    for (int tap = 0; tap < 3; ++tap) {
        CommonUtil::showText("VIP专属箱子，成为VIP才能领取", runningScene());
        play("wait 0.3");
    }
    ASSERT_EQ(toastsShown().size(), 1U);
    EXPECT_NEAR(toastsShown().front()->screenPosition().y, usualPlace().y, 1);
    // The first tap is now 2.4 seconds old and the last 1.8, so the text is still up because
    // saying it again started its time afresh.
    play("wait 1.5\nexpect \"VIP专属箱子，成为VIP才能领取\"");

    play("wait 3");
    // The lines of a gift come half a second apart; two alike are two gifts, and both rise.
    showResult1({"铜钱 x1000", "铜钱 x1000"});
    // Just past the half second between two lines, so the second has appeared while the first is
    // still rising.
    play("wait 0.6");
    EXPECT_EQ(toastsShown().size(), 2U);
}

} // namespace
} // namespace tarnvale
