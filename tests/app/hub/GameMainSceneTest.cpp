/*
 * Runs the hub scene through its red dots, mail, arriving troops and generals, vitality, guide,
 * popups and VIP packages. Tests change the save, the preferences or the clock and then let the
 * hub take the change in, by updateValue, by refresh, by a trip to the shop and back or by opening
 * the scene anew. Without such a step the hub may still show the earlier state.
 */
#include "app/common/AppState.h"
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/hub/Allowances.h"
#include "native/db/DPriceData.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// Stands in for the screens that the hub puts over itself.
struct Popup : LayerObj {};
// Accepts the arguments a guide layer is created with and ignores them, as the tests only look for
// its presence.
struct Pointer : Layer {
    Pointer(const GuideStep&, bool) {}
};

struct Home : test::GameTest {
    Home() { play("player 阿斗"); }

    // Fetched from the app at each call and not kept, because scripts open the scene anew.
    static Hub& hub() { return *app().hub; }
    // Updates the hub before looking, so the answer reflects the save as it is now.
    static bool lit(const std::string& button) {
        hub().updateValue();
        return shown(button + "/interjection");
    }
};

TEST_F(Home, EachRedDotFollowsWhatWaitsBehindItsButton) {
    // Wraps the script in a function, so that it runs when its step comes up and not while the
    // table is being built.
    const auto script = [this](const char* lines) { return [=, this] { play(lines); }; };
    const auto claim = [](const std::vector<TaskData*>& tasks) { std::ranges::for_each(tasks, &TaskData::reward); };
    const auto wear = [](int level, Amount coins, Amount silver) {
        return [=] {
            player().setEquipId("ZB001");
            db().getEquip("ZB001").setLevel(level);
            player().setCoins(coins);
            player().setSilver(silver);
        };
    };
    // At level 9 coins decide: the exact price lights the dot, and one coin less does not, even
    // beside 9999 silver. At level 10 silver decides: 110 is enough, and 109 is not, whatever the
    // coins. At the top level no money lights it.
    const Amount price = DPriceData::equipStrengthen(9).amount;
    // The steps run on one game and build on each other, so they cannot be reordered freely. The
    // fourth BS02003, for instance, comes on top of gems that light nothing by themselves: three
    // of BS02001 and four of BS02004.
    const struct {
        const char* button;
        std::function<void()> change;
        bool lit;
    } steps[] = {
        {"rewardbig", [] { db().getLoginRewardList().front()->getReward(); }, false},
        {"rewardbig", script("expect-no Particle_1\nset pref.FirstPayNodeFlag 1"), true},
        {"taskSprite", script("expect Particle_1"), true},
        {"taskSprite", [&] { claim(db().getDayTaskList()); }, false},
        {"achievementSprite", script("set cleared 1"), true},
        {"achievementSprite", [&] { claim(db().getCupTaskList()); }, false},
        {"treasureSprite", [] {}, true},
        {"treasureSprite", script("set pref.dayFirstTreasure false"), false},
        {"plantsSprite", [] { db().addPlant(1, Clock::current().unixTime()); }, false},
        {"plantsSprite", [] { Clock::current().advance(10min); }, true},
        {"gemSprite", script("set gem.BS02001 3\nset gem.BS02004 4"), false},
        {"gemSprite", script("set gem.BS02003 4\nset level 10"), true},
        {"equipbig", wear(9, price, 0), true},
        {"equipbig", wear(9, price - 1, 9999), false},
        {"equipbig", wear(10, 0, 110), true},
        {"equipbig", wear(10, 99999, 109), false},
        {"equipbig", wear(kMaxEquipLevel, 99999, 9999), false},
    };
    for (const auto& step : steps) {
        step.change();
        // The loop variable is a reference into the array, so the difference of addresses is the
        // step's index. A copy would break this.
        EXPECT_EQ(lit(step.button), step.lit) << step.button << ", step " << &step - steps;
    }
}

TEST_F(Home, TheMailDotStaysOnUntilTheMailboxIsOpened) {
    EXPECT_FALSE(lit("mailSprite"));
    hub().mailAction();
    // A second mail before the first is read must leave the dot on and not switch it off.
    hub().mailAction();
    EXPECT_TRUE(lit("mailSprite"));
    EXPECT_FALSE(hub().mailFlag2);
    play("tap mailSprite\ntap gohomeButton");
    EXPECT_FALSE(lit("mailSprite"));
    EXPECT_TRUE(hub().mailFlag2);
}

TEST_F(Home, ANewTroopWalksInOnceAndAnswersOnlyWhenItHasArrived) {
    for (const std::string& troop : player().getCorpsList())
        player().removeCorpsId(troop);
    hub().addSoldier();
    play("tap soldierbig\nexpect-no TitleBgLayer\ntap shopSprite");
    db().getSoldier("GW004").setOpen(true);
    player().setCorpsId("GW004");
    // Two quick returns to the hub must not bring two soldiers. Until the walk is over, a tap on
    // the troops opens nothing.
    play("tap gohomeButton\ntap shopSprite\ntap gohomeButton\ntap soldierbig\nexpect-no TitleBgLayer");
    play("wait 1.5\nexpect soldier\nexpect-no soldier#2\ntap soldierbig\nexpect TitleBgLayer");
}

TEST_F(Home, APlacedGeneralWaitsUntilAButtonClosesTheFrame) {
    const auto frame = TitleBgLayer::open(*app().hub.as<Node>(), create<LayerObj>());
    hub().setBattleSoldierId("GW030");
    // Closing the frame by back() does not bring the general out. Leaving by the home button does.
    frame->back();
    play("wait 0.1\nexpect-no famousMan_\ntap shopSprite\ntap gohomeButton\nwait 1");
    // The general's words come after the general: they are still absent one second after the
    // return and have to appear within the next 1.1.
    play("expect famousMan_\nexpect-no famousLayer_\nuntil famousLayer_ 1.1\nexpect \"燕人张翼德\"");

    hub().changeGreatSoldier(std::nullopt);
    play("expect-no famousMan_\nexpect-no famousLayer_");
}

TEST_F(Home, VitalityComesBackUpToTheCapButOnlyBesideAGeneral) {
    // Without a general, even 301 seconds give nothing, and they are not credited once one
    // arrives.
    play("set vitality 98\nwait 301\ncheck vitality 98");
    hub().changeGreatSoldier("GW030");
    // The waits add up to just under 300 seconds: 59, about 1 until the talk, then 239. Two more
    // cross the mark and bring the first point.
    play("wait 59\nexpect-no ForageTalkLayer\nuntil ForageTalkLayer 2\nwait 239\ncheck vitality 98");
    play("wait 2\nexpect energyText 99/100");

    // The cap stops the gain but does not cut down: 150 stays 150.
    for (const auto& [before, after] : {std::pair{99, 100}, {100, 100}, {150, 150}}) {
        player().setVitality(before);
        regainVitality();
        EXPECT_EQ(player().getVitality(), after);
    }
}

TEST_F(Home, TheGuideHasItsTurnAtOnceUnlessAPopupIsShown) {
    ScreenRegistry::current().add<Pointer>(kNewbieGuideLayer);
    ScreenRegistry::current().add<Popup>(kActivityLayer5);
    play("set pref.GuideCount 1\nopen GameMainScene\nexpect Pointer\nexpect-no Popup");
    play("set pref.off_key_6 2\nset pref.off 1\nset pref.off1 1\nset pref.off3 1\nset pref.off6 1");
    play("open GameMainScene\nexpect Popup\nexpect-no Pointer");
    play("set pref.off5 1\nopen GameMainScene\nexpect Pointer");

    // With this flag set, a refresh must not add a second pointer to the one already shown.
    hub().off = true;
    hub().refresh();
    EXPECT_FALSE(shown("Pointer#2"));
}

TEST_F(Home, TheGuideFindsAllItsTargetsAndLearnsOfTheGems) {
    for (const auto& [number, chain] : tables().guide.chains)
        for (const GuideStep& step : chain)
            EXPECT_TRUE(step.type != GuideType::Hub || app().hub.as<GuideHost>()->guideTarget(step.name)) << step.name;

    // Holding none reads as ready just as holding three does. Only two turn the flag off, so it
    // does not simply mean that enough gems are there.
    for (const auto& [held, ready] : {std::pair{3, true}, {0, true}, {2, false}}) {
        db().getGemData("BS02001")->setNum(held);
        hub().refresh();
        EXPECT_EQ(prefs().getBool(kGemLessonReadyKey), ready) << held;
    }
}

TEST_F(Home, AVipIsMailedHisPackageOnceADay) {
    for (const auto& [vip, silver] : {std::pair{0, 0}, {1, 50}, {2, 100}, {3, 150}}) {
        const std::size_t mails = db().getMailList().size();
        prefs().setBool(vipReward, false);
        player().setSilver(0);
        player().setVip(vip);
        vipMail();
        // The second call on the same day must add neither silver nor mail. The preference set by
        // the first one holds it back.
        vipMail();
        EXPECT_EQ(player().getSilver(), silver);
        EXPECT_EQ(db().getMailList().size(), mails + (vip > 0));
        EXPECT_EQ(prefs().getBool(vipReward), vip > 0);
    }
    // The last case left 150 silver and VIP 3. On a new day, opening the hub brings the package
    // again: 150 + 150 = 300.
    play("date \"2031-01-01 09:00\"\nopen GameMainScene\nexpect silverText 300");
}

TEST_F(Home, TheCardShowsExperienceAndAnyName) {
    // Holds the marks of two formatting styles, so a name used as a format string would fail or
    // come out changed.
    player().setPlayerName("%s{}\"");
    // A twentieth of the bar is 5 percent, shown with two digits.
    player().setExp(player().getMaxExp() / 20);
    hub().updateValue();
    play("expect nameText %s{}\nexpect expText 05%\nset level 60");
    hub().updateValue();
    play("expect expText 100%");
}

} // namespace
} // namespace tarnvale
