/*
 * Opens the screens that follow a battle (level-up, victory, defeat, revival and credits) by
 * script and checks what they record, grant and lead to. The fixture starts on an empty scene and
 * can restart the game on a scripted phone, so that a purchase is answered by the test. The other
 * tests set the player's balance or preferences, tap a button and compare the holdings, the stored
 * battle result and the screens asked for. Most screens ignore taps while they grow, hence the
 * wait of 0.6 s after opening.
 */
#include "ScreenOf.h"
#include "app/common/Screens.h"
#include "app/layers/battle/GameEndLayer.h"
#include "app/layers/battle/LoseLayer.h"
#include "app/layers/battle/LoseLayerA.h"
#include "app/layers/battle/ResurgenceLayer.h"
#include "app/layers/battle/UpgradeLayer.h"
#include "app/layers/battle/WinLayer.h"
#include "playtest/Target.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

namespace tarnvale {
namespace {

class ResultScreens : public test::GameTest {
protected:
    ResultScreens() { startOnEmptyScene(); }

    test::ScriptedPhone& restartOn(System system, std::string platform) {
        const auto phone = std::make_shared<test::ScriptedPhone>(system);
        // The options are changed before the restart, which is when the game takes them up. They
        // also keep the phone alive, so the returned reference must not be used once a later call
        // has put another phone there.
        session.options().phone = phone;
        session.options().platform = std::move(platform);
        play("restart");
        return *phone;
    }

    // Adds up all kinds of gem, so a test can check a grant without knowing which kinds were
    // rolled.
    static Amount gemsHeld() {
        Amount sum = 0;
        for (const GemData* gem : db().getGemList())
            sum += gem->getNum();
        return sum;
    }
};

TEST(LevelUp, FiguresAndTheExperienceGaugeAreShownAsThePlayerReadsThem) {
    // The first argument chooses the form: 5 gives a percentage in hundredths without a trailing
    // zero, 1 gives the bare number.
    EXPECT_EQ(UpgradeLayer::shownValue(5, 250), "2.5%");
    EXPECT_EQ(UpgradeLayer::shownValue(5, 300), "3%");
    EXPECT_EQ(UpgradeLayer::shownValue(1, 300), "300");
    // The gauge has seven segments, rounded down: 150 of 300 is 3.5 and fills 3, and 299 fills 6.
    // Experience beyond the need stops at 7.
    EXPECT_EQ(UpgradeLayer::filledSegments(150, 300), 3);
    EXPECT_EQ(UpgradeLayer::filledSegments(299, 300), 6);
    EXPECT_EQ(UpgradeLayer::filledSegments(300, 300), 7);
    EXPECT_EQ(UpgradeLayer::filledSegments(900, 300), 7);
}

TEST_F(ResultScreens, TheLevelUpAppliesAtOnceMarksWhatChangedAndLeadsOnOnlyOnceGrown) {
    play("open UpgradeLayer");
    // The level has already risen when the screen opens, before any button is tapped, so leaving
    // early could not lose it.
    EXPECT_EQ(player().getLevel(), 2);
    // Figures that did not change get no second label. The first tap comes too early and must do
    // nothing; the second, after another 0.6 s in all, leads on.
    play("expect levelText \"1\"\nexpect levelText_upgrade \"2\"\nexpect-no speedText_upgrade\n"
         "expect-no agilityText_upgrade\ntap back_button\nwait 0.2\nexpect-no WinLayer\nwait 0.4\ntap back_button\n"
         "expect-sound music/put.mp3\nexpect WinLayer\nexpect-no UpgradeLayer");
}

TEST_F(ResultScreens, OnlyTheStoryHomeButtonRecordsAVictoryAndOnePressLeaves) {
    // The next button leads to a diary page that depends on the level and leaves BattleResult at
    // 0. The duel's home button leaves it at 0 too.
    play("open WinLayer 3\nwait 0.6\ntap win_next_button\nexpect-asked app.layers.Diary4Layer\ncheck pref.BattleResult "
         "0");
    play("open WinLayer 66\nwait 0.6\ntap win_next_button\nexpect-asked app.layers.Diary6Layer");
    play("open WinLayerChallenge\nwait 0.6\ntap win_home_button_mode\ncheck pref.BattleResult 0");
    play("open WinLayer 1\nwait 0.6\ntap win_home_button\ncheck pref.BattleResult 1\nexpect LoadingScene");
}

TEST_F(ResultScreens, TheReducedFirstPackageOffersTheUpdateInPlaceOfTheThirteenthLevel) {
    // With this version, going on from level 12 brings up the offer instead of the diary page, and
    // closing it stays on the victory screen. Level 11 goes on as usual, so the offer belongs to
    // that one step.
    session.options().version = "1.0.8";
    play("restart\nopen WinLayer 12\nwait 0.6\ntap win_next_button\n"
         "expect \"需要更新最新游戏包来获得英雄，是否立即更新？\"\nwait 0.3\ntap closeSprite\nexpect WinLayer");
    EXPECT_FALSE(ScreenRegistry::current().wasAskedFor(kDiary4Layer.path));
    play("open WinLayer 11\nwait 0.6\ntap win_next_button\nexpect-asked app.layers.Diary4Layer");
}

TEST_F(ResultScreens, TheDoubledExperienceIsMarked) {
    play("open WinLayer 2 1 doubled\nexpect doubleText \"x2\"\nopen WinLayer 2 1");
    // The label is still in the scene without the doubling, but empty, so its text is checked and
    // not its absence.
    EXPECT_EQ(dynamic_cast<Label&>(*playtest::findTarget("doubleText")).text(), "");
}

TEST_F(ResultScreens, TheDuelsVictoryGrantsOnlyItsGems) {
    const Amount coins = player().getCoins(), gems = gemsHeld();
    // The 1200 is shown as gold but not paid out, which the unchanged coins confirm; at least 24
    // gems are.
    play("open WinLayerChallenge 44 1200\nexpect goldText \"1200\"\nexpect expText \"0\"");
    EXPECT_EQ(player().getCoins(), coins);
    EXPECT_GE(gemsHeld(), gems + 24);
    // A duel won must not mark a story level as complete.
    EXPECT_EQ(db().level(1).isComplete(1), false);
}

TEST_F(ResultScreens, TheFirstReviveCostsTwoAndEveryLaterOneOne) {
    test::ScriptedPhone& phone = restartOn(System::Android, "store");
    // The purchase waits for the phone's answer, and until it comes button_1 must not give up the
    // battle. The transcript holds one request, with the full price of 2.
    play("open ResurgenceLayer\nexpect UI_resurgence_text_6.png\nwait 0.6\ntap button_2\ntap button_1\n"
         "expect ResurgenceLayer\nexpect-no LoseLayerA");
    ASSERT_EQ(phone.transcript().size(), 1u);
    EXPECT_THAT(phone.transcript().front(), testing::HasSubstr("price=2"));
    // A failed purchase must not record the discount, and it frees the board so that button_1
    // works again.
    phone.answer(1, "callback", "fail");
    session.frame();
    EXPECT_FALSE(prefs().getBool(ResurgenceLayer::kDiscountKey));
    play("tap button_1\nexpect LoseLayerA\nexpect-no ResurgenceLayer");

    // Here the purchase goes through without an answer from a phone. It stores the discount key,
    // and the next opening shows the other price picture.
    restartOn(System::Other, "default");
    play("open ResurgenceLayer\nwait 0.6\ntap button_2\nwait 0.2\nexpect-no ResurgenceLayer");
    EXPECT_TRUE(prefs().getBool(ResurgenceLayer::kDiscountKey));
    play("open ResurgenceLayer\nexpect UI_resurgence_text_5.png");
}

TEST_F(ResultScreens, ARetryWithoutVitalityStaysAndOneWithUnlimitedVitalityIsFree) {
    // The defeat is recorded as 2 even though the retry is refused and the screen stays.
    play("set vitality 0\nopen LoseLayerA\nwait 0.6\ntap resume\nexpect \"体力不足！\"\ncheck pref.BattleResult 2\n"
         "expect LoseLayerA");
    play("set pref.vitalityKing 1\ntap resume\ncheck vitality 0\nexpect LoadingScene\nwait 3\n"
         "expect-asked app.views.CombatScene");
}

TEST_F(ResultScreens, ASuggestionBoughtWithTheWholeBalanceIsAppliedAndTheSlotsRefill) {
    play("open LoseLayerA\nwait 0.6");
    const auto screen = screenOf<LoseLayerA>();
    // Copied, because the purchase refills the slot and a reference would then show the new
    // suggestion.
    const Suggestion first = *screen->suggestions()[0];
    const Price price = getTypeMoney(first);
    // The player holds exactly the price in its own currency and nothing in the other, so a
    // balance of 0 afterwards shows that the full price was taken once.
    player().setSilver(price.currencyType == Currency::Silver ? price.amount : 0);
    player().setCoins(price.currencyType == Currency::Coins ? price.amount : 0);
    play("tap icon1/button\nexpect-sound music/put.mp3");
    EXPECT_EQ(player().balance(price.currencyType), 0);
    ASSERT_EQ(first.kind, SuggestionKind::BuyGeneral);
    EXPECT_EQ(db().getGreatSoldier("GW055")->isOpen(), GeneralState::Owned);
    // The slot must be filled again, and with another general than the one just bought.
    ASSERT_TRUE(screen->suggestions()[0]);
    EXPECT_NE(std::get<GreatSoldierData*>(screen->suggestions()[0]->record)->getId(), "GW055");
}

/// A player at the end of the game, with everything at its cap.
class ResultScreensLate : public test::GameTest {
protected:
    ResultScreensLate() { play("veteran 阿斗"); }
};

TEST_F(ResultScreensLate, FewerSuggestionsStandAboutTheMiddleOfThePanel) {
    // With everything else at its cap, lowering one skill leaves a single thing to suggest, so one
    // icon stands alone in the middle.
    db().getSkillList().front()->setLevel(5);
    play("open LoseLayerA\nwait 0.6\nexpect icon1\nexpect-no icon2\nexpect-no LoseLayerA/maxed");
    const Node& panel = *playtest::findTarget("LoseLayerA/bg");
    EXPECT_NEAR(playtest::findTarget("icon1")->screenPosition().x, panel.screenPosition().x, 1);
}

TEST_F(ResultScreens, TheDuelsGemsAreGivenOnceOnTheWayOut) {
    const Amount gems = gemsHeld();
    play("set vitality 0\nopen LoseLayer 25 800\nwait 0.6\nexpect silver_text \"800\"\ntap lose_next_button\n"
         "expect \"体力不足！\"");
    EXPECT_FLOAT_EQ(playtest::findTarget("\"体力不足！\"")->boundsOnScreen().right(), screenCentre().x + 100)
        << "the refusal ends a little right of the middle";
    // The refused retry must not hand out the gems, or leaving afterwards would give them twice.
    EXPECT_EQ(gemsHeld(), gems);
    // The rolled gems are read while the screen is still open, since the home button leaves it.
    const auto screen = screenOf<LoseLayer>();
    Amount rolled = 0;
    for (const auto& [id, count] : screen->gems())
        rolled += count;
    EXPECT_GE(rolled, 5);
    play("tap lose_home_button");
    EXPECT_EQ(gemsHeld(), gems + rolled);

    play("open LoseLayer 0 0\nwait 0.6\nexpect silver_text \"0\"\nset pref.vitalityKing 1\ntap lose_next_button\n"
         "expect LoadingScene");
}

TEST_F(ResultScreens, EveryLineOfTheCreditsIsReadWholeAndTheWindowIsNeverBlankBeforeTheEnd) {
    play("open GameEndLayer");
    // The window is the frame less 8 at its top and its foot.
    Rect window = playtest::findTarget("end_frame_2")->boundsOnScreen();
    window = {window.x, window.y + 8, window.width, window.height - 16};
    // Looks the page up anew on each call, because the text moves between steps and old bounds
    // would be of no use.
    const auto words = [](int page) {
        return screenOf<Label>(*playtest::findTarget(fmt::format("gameEndText{}", page)))->boundsOnScreen();
    };
    std::array<bool, 2> readWhole{};
    for (int step = 1; !playtest::findTarget("hint"); ++step) {
        // At 0.2 s a step the limit allows about 60 s, against some 48 s for both pages.
        ASSERT_LT(step, 300) << "the pages never end";
        play("wait 0.2");
        bool shown = false;
        for (int page = 1; page <= 2; ++page) {
            const Rect text = words(page);
            shown = shown || text.intersects(window);
            // Heights grow upwards: a page is whole when its foot is not below the window's and
            // its top not above. The |= keeps the finding once it has been true at any step.
            readWhole[std::size_t(page - 1)] |= text.y >= window.y && text.top() <= window.top();
        }
        // The hint may appear during this very step, when the last page has just gone and the
        // window may rightly be empty.
        EXPECT_TRUE(shown || playtest::findTarget("hint")) << "blank after " << step * 0.2 << " s";
    }
    EXPECT_TRUE(readWhole[0] && readWhole[1]) << "a page never stood whole in the window";
    for (int page = 1; page <= 2; ++page)
        EXPECT_GE(words(page).y, window.top()) << "page " << page << " is not gone at the end";
}

// The tap at 30 s comes while the second page is still on its way and must do nothing; the one at
// 49 s comes after both, at about 48 s, and leads home. The point tapped is the middle of a 1334
// by 750 screen.
TEST_F(ResultScreens, TheCreditsWaitForBothPagesBeforeATapLeadsHome) {
    // Each page climbs, rests three seconds and leaves: about 24 seconds a page.
    play("open GameEndLayer\nwait 30\ntap 667 375\nexpect-no LoadingScene\nwait 19\ntap 667 375\nexpect LoadingScene");
}

} // namespace
} // namespace tarnvale
