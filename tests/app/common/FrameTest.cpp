/*
 * Exercises the framed page stack that opens over the hub: which page hears taps, what back, home
 * and the plus buttons do, how the resource bar prints its figures, and how a shortage is
 * resolved. The hub and the pages append to one shared list of calls, so the order of entries
 * shows how control passes between them. The tests steer the game with short scripts and compare
 * the list afterwards, emptying it between phases where earlier entries would blur the result.
 */
#include "app/common/AppState.h"
#include "app/common/Screens.h"
#include "app/common/Shortage.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

/// A hub that only notes what is asked of it.
struct NotingHub : Layer, Hub {
    // The hub carries its own resource bar, because the tests tap the plus buttons and read the
    // labels on the hub itself.
    explicit NotingHub(Calls& list) : calls(list) { resTitle = add<ResTitleLayer>(); }
    void updateValue() override { calls.push_back("updateValue"); }
    void refresh() override { calls.push_back("refresh"); }
    void addHero() override { calls.push_back("addHero"); }
    void addSoldier() override { calls.push_back("addSoldier"); }
    void fistCreateSoldier() override { calls.push_back("fistCreateSoldier"); }
    void changeGreatSoldier(std::optional<std::string>) override { calls.push_back("changeGreatSoldier"); }
    void setBattleSoldierId(std::string) override { calls.push_back("setBattleSoldierId"); }
    void heroPose() override { calls.push_back("heroPose"); }
    void mailAction() override { calls.push_back("mailAction"); }
    void openShop() override { calls.push_back("openShop"); }
    void openPlant() override { calls.push_back("openPlant"); }
    Calls& calls;
};

/// A page that notes its hooks and its taps, and lets touches through.
struct NotingPage : LayerObj {
    // Since a tap is not swallowed, a lower page that was still listening would note the same tap
    // and show up in the list.
    NotingPage(Calls& list, std::string label) : calls(list), title(std::move(label)) {
        const auto tapped = [this](const Touch&) { calls.push_back(title + " tapped"); };
        ListenerUtil::addListentrTouchOneByOne(*this, {.began = claimTouch, .ended = tapped}, false);
    }
    void updateValue() override { calls.push_back(title + " shown"); }
    void saveValue() override { calls.push_back(title + " saved"); }
    Calls& calls;
    std::string title;
};

struct Shop : LayerObj {
    Shop() { setName("StoreLayer"); }
};

class Frame : public test::GameTest {
protected:
    Frame() {
        startOnEmptyScene();
        // The plus buttons open the shop through the registry, so the page must be registered
        // before a test taps one.
        ScreenRegistry::current().add<Shop>(kStoreLayer);
        hub = runningScene().add<NotingHub>(calls);
    }

    // Pages are stacked in the order given, so the last title ends on top. The handle returned
    // turns false once the frame is gone.
    Handle<TitleBgLayer> openPages(Node& parent, std::initializer_list<const char*> titles) {
        auto frame = parent.add<TitleBgLayer>();
        for (const char* title : titles)
            frame->addLayer(create<NotingPage>(calls, title));
        return frame;
    }

    Calls calls;
    Handle<NotingHub> hub;
};

TEST_F(Frame, OnlyTheTopPageTakesTouchesAndBackPopsToTheHub) {
    const auto frame = openPages(*hub, {"a", "b"});
    play("tap 600 300\ntap backButton\ntap 600 300");
    // Back saves the page that leaves before the one beneath is shown again, and from then on that
    // page receives the taps.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("b tapped", "b saved", "a shown", "a tapped"));
    EXPECT_FALSE(app().enterMainScene);

    play("tap backButton\nexpect-sound music/back.mp3\nexpect-music music/music_home.mp3");
    // Leaving the last page hands control to the hub: it refreshes, redraws its values and then
    // puts its figures back.
    EXPECT_THAT(calls, ElementsAre("a saved", "refresh", "updateValue", "addHero", "fistCreateSoldier"));
    EXPECT_FALSE(frame);
    EXPECT_TRUE(app().enterMainScene);
}

TEST_F(Frame, HomeTellsOnlyTheTopPageAndAPageClosingItselfLeavesTheFiguresAlone) {
    // With this set, the hub is asked for addSoldier where the test above got fistCreateSoldier.
    hub->soldierOff = true;
    app().saodangflag = false;
    openPages(*hub, {"a", "b", "c"});
    play("tap gohomeButton\nexpect-no TitleBgLayer");
    // Pages a and b go without being saved, because home notifies the top page and then drops the
    // whole frame.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("c saved", "refresh", "updateValue", "addHero", "addSoldier"));
    EXPECT_TRUE(app().saodangflag);

    const auto frame = openPages(*hub, {"a", "b"});
    // Tag 101 is the second page, b. It goes without a "b saved", and a is shown in its place.
    frame->childByTag(101)->removeFromParent();
    frame->back();
    frame->back();
    // Three backs meet one remaining page, yet the list holds a single save and a single hub
    // refresh, so the surplus calls must add nothing. No figure calls follow either.
    frame->back();
    EXPECT_THAT(calls, ElementsAre("a shown", "a saved", "refresh", "updateValue"));
    EXPECT_FALSE(app().enterMainScene);
}

TEST_F(Frame, AwayFromTheHubItLeavesThroughTheLoadingScreen) {
    openPages(runningScene(), {"a"});
    play("tap backButton\nexpect LoadingScene\nwait 2.1\nexpect-asked app.views.GameMainScene\nuntil GameMainScene");
}

TEST_F(Frame, APlusOpensTheShopOnceInTheFrameOrHasTheHubOpenIt) {
    play("tap coinsbg/add\ntap provenderbg/add\nexpect-sound music/buttonNormal.mp3");
    EXPECT_THAT(calls, ElementsAre("openShop", "openPlant"));
    openPages(*hub, {"a"});
    // Two plus buttons are tapped but one back clears the shop, which shows that the second tap
    // opened no second copy.
    play("tap energybg/add\ntap silverbg/add\nexpect Shop\ntap backButton\nexpect-no Shop");
}

TEST_F(Frame, TheResourceBarShortensAndCapsItsFigures) {
    const struct {
        const char *setUp, *label, *text;
    } cases[] = {
        {"set coins 9999", "coinsText", "9999"},
        {"set coins 10000", "coinsText", "1万"},
        {"set silver 900000000000000000", "silverText", "9999万"},
        {"set provender 1500", "provenderText", "999"},
        {"set pref.vitalityKing true", "energyText", "max"},
    };
    for (const auto& [setUp, label, text] : cases) {
        play(setUp);
        // The script changes the stored figures, and the explicit update makes the bar read them
        // before the label is compared.
        hub->resTitle->updateValue();
        EXPECT_EQ(hub->require<Label>(label)->text(), text);
    }
    // The last row above left unlimited vitality switched on, and that alone fills the bar here.
    EXPECT_EQ(hub->require<ProgressBar>("energyBar")->percent(), 100);

    // The bars fill in whole percents, rounded down (a new player's caps: 150 provender, 100 vitality).
    const struct {
        // For example, 61 of 150 provender is 40.67 percent and gives 40, and 149 gives 99. The
        // last row first turns unlimited vitality off again, then shows 130 of 100 held at 100.
        const char *setUp, *bar;
        float percent;
    } bars[] = {
        {"set provender 61", "provenderBar", 40},
        {"set provender 1", "provenderBar", 0},
        {"set provender 149", "provenderBar", 99},
        {"set coins 1500000", "coinsBar", 1},
        {"set coins 999999", "coinsBar", 0},
        {"set coins 98999999", "coinsBar", 98},
        {"set pref.vitalityKing false\nset vitality 130", "energyBar", 100},
    };
    for (const auto& [setUp, bar, percent] : bars) {
        play(setUp);
        hub->resTitle->updateValue();
        EXPECT_EQ(hub->require<ProgressBar>(bar)->percent(), percent) << setUp;
    }
}

TEST_F(Frame, AShortageOffersTheShopBuysAtOnceOrAsksFirst) {
    const auto frame = openPages(*hub, {"a"});
    // The mode must be stored before the switches are reloaded, or the shortage would be handled
    // under the previous one. Each call also resets both balances, so the cases do not lean on
    // each other.
    const auto beShort = [&](int mode, Currency currency) {
        play(fmt::format("set pref.off_key_4 {}\nset coins 0\nset silver 10", mode));
        app().reloadSwitches();
        handleShortage(*frame, {currency, 100});
    };
    beShort(1, Currency::Coins);
    // Mode 1 leads to the shop and buys nothing by itself.
    play("expect Dialog 当前铜钱不足\ntap okSprite\nexpect Shop\ncheck coins 0");
    beShort(2, Currency::Coins);
    // Mode 2 skips the question: the 10 silver become 15000 coins, which the label cuts down to
    // 1万.
    play("expect-no Dialog\ncheck coins 15000\ncheck silver 0\nexpect TitleBgLayer/coinsText 1万");
    beShort(3, Currency::Silver);
    play("expect Dialog 500元宝\ntap closeSprite\ncheck silver 10");
    // The balance falls while the question is open: coins cannot be had, so silver is bought first.
    beShort(3, Currency::Coins);
    // With 9 silver the exchange that took 10 above is out of reach. Confirming therefore buys
    // silver, 9 + 200 = 209, and leaves the coins at 0.
    play("set silver 9\ntap okSprite\ncheck coins 0\ncheck silver 209");
}

TEST_F(Frame, ASecondTapInTheFrameThatLeavesDoesNothing) {
    int charges = 0;
    onTap(hub, kNoPress, [&] {
        ++charges;
        goToHub();
    });
    // Both fingers go down before either lifts, with no frame in between, so the second release
    // arrives after the first has already asked to leave. Going through the input directly is what
    // puts them in one frame.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        for (const int finger : {1, 2})
            Input::current().touch(phase, finger, {600, 300});
    play("wait 0.1\ntap 600 300");
    EXPECT_EQ(charges, 1);
}

} // namespace
} // namespace tarnvale
