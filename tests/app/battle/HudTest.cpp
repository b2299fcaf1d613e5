/*
 * Drives the battle's heads-up layer through scripted touches and direct calls, with a recording
 * callback in the place of the fight. The fixture fills the database and the player first, then
 * builds the layer, gives it the callback and adds it to an empty scene. Touches sent by play()
 * end up in the callback's logs and counters, which the tests read back. In the other direction
 * the tests set the callback's friends, enemies and dangers and let the layer act on them. Values
 * that move are read after a "wait" has let game time pass.
 */
#include "app/layers/battle/CombatUiLayer.h"
#include "native/battle/CombatHero.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// A controller that keeps count of what the heads-up layer asks of it.
struct Controller final : CombatUiCallback {
    virtual ~Controller() = default;
    void leftTouch() override { moves.emplace_back("left"); }
    void rightTouch() override { moves.emplace_back("right"); }
    void endTouch() override { moves.emplace_back("end"); }
    void jump() override { moves.emplace_back("jump"); }
    void setAutoCombat(bool on) override { automatic = on; }
    int attackSkill(std::string_view id) override {
        // The cast is logged before the answer is chosen, so a refused cast leaves its id in the
        // log as well.
        casts.emplace_back(id);
        return refuse ? CombatHero::kRefused : 0;
    }
    // Sums the life given over several draughts, so one figure shows both how many were drunk and
    // how much they healed.
    void addHp(int life) override { healed += life; }
    void pauseCombat() override { ++pauses; }
    void resumeCombat() override {}
    void summonGreatSoldier() override { ++strikes; }
    int getFriendsNum() override { return friends; }
    int getEmenysNum() override { return enemies; }
    bool isHaveBoss() override { return boss; }
    // Returns a copy, so a test may change or clear the list between two frames.
    std::vector<Rect> dangerOnScreen() override { return dangers; }

    std::vector<std::string> moves, casts;
    std::vector<Rect> dangers;
    int healed = 0, pauses = 0, strikes = 0, friends = 0, enemies = 0;
    bool automatic = false, refuse = false, boss = false;
};

class Hud : public test::GameTest {
protected:
    // The options go to the base constructor because the screen size has to be settled before the
    // game is built; HudAtWidth relies on this.
    explicit Hud(tarnvale::Game::Options options = {}) : GameTest(std::move(options)) {}

    /// A heads-up layer on an empty scene, for a player with these skills, troops and general.
    CombatUiLayer& open(const std::vector<std::string>& ids = {}, bool fed = false) {
        // Each call starts from a fresh scene, so a test may call open() several times, as the
        // portrait cases do.
        startOnEmptyScene();
        Queue queue = Queue::First; // the first general named leads, the next waits
        for (const std::string& id : ids) {
            // The general lookup comes first because it answers null for an id that is no general.
            // What is left is sorted by its first letter: an 'S' is a skill and anything else is
            // taken for a troop.
            if (GreatSoldierData* general = db().getGreatSoldier(id)) {
                // std::exchange returns the old value and stores Second. With {"GW031", "GW030"}
                // the first id gets First and the next gets Second; a third would get Second
                // again.
                general->setOpen(GeneralState::Placed, std::exchange(queue, Queue::Second));
            } else if (id.starts_with('S')) {
                db().getSkill(id).setOpen(true);
                // A button is opened for each id before the id is set, so two skills in the list
                // give two buttons, in the order of the list.
                player().openSkillButton();
                player().setSkillId(id);
            } else {
                db().getSoldier(id).setOpen(true);
                player().openCorpsButton();
                player().setCorpsId(id);
            }
        }
        auto layer = create<CombatUiLayer>();
        // Set straight on the field before the layer joins the scene, so its first frame already
        // knows whether the general is fed.
        layer->isOpenSpecial_ = fed;
        layer->setCallback(&controller);
        // The scene takes over the layer and the fixture keeps no more than a handle to it.
        hud = runningScene().addChild(std::move(layer));
        session.frame();
        return *hud;
    }

    Controller controller;
    // Goes null once the layer has been removed, which the bar test checks at its end; a test must
    // not use it after that.
    Handle<CombatUiLayer> hud;
};

TEST_F(Hud, TheHerosLevelReadsAsOnHisPage) {
    open();
    play("set level 12");
    hud->updataSilver();
    play("expect hero_level/leveltext LV12");
}

TEST_F(Hud, ABarStepsOnePercentATickAndEndsAtTheNewestValue) {
    open();
    ProgressBar& bar = *hud->readouts().bar_;
    // The argument is the new percentage to show, not the damage taken. From 100 towards 40 the
    // bar loses 1 a tick, so 0.1 s brings it to 80, still on its way.
    hud->heroInjured(40);
    play("wait 0.1");
    EXPECT_EQ(bar.percent(), 80); // 20 ticks of 0.005 s
    // From 80 the bar climbs to 90 in ten ticks, 0.05 s, and then has to hold still for the other
    // half of the wait.
    hud->heroInjured(90);
    play("wait 0.1");
    EXPECT_EQ(bar.percent(), 90) << "the older step towards 40 must not pull it back";
    // A finished step must take itself off the list, or ticks would pile up with each hit.
    EXPECT_EQ(hud->readouts().barsStepping(), 0u);

    // A hit that leaves the value as it was must not move the bar at all.
    hud->heroInjured(90);
    play("wait 0.01");
    EXPECT_EQ(bar.percent(), 90);
    // The layer is removed while a step towards 10 is still under way, so the next frame shows
    // that the step does not outlive the bar it moves.
    hud->heroInjured(10);
    hud->removeFromParent();
    session.frame();
    EXPECT_EQ(hud.get(), nullptr);
}

TEST_F(Hud, TheDraughtCostsFiveSilverMoreEachTimeAndRunsOutAfterTen) {
    struct Case {
        int drugNum;
        Amount silver;
        PotionOutcome outcome;
    };
    // The price is 5 times the number of the draught, so the third costs 15. A refill needs enough
    // silver left for the next one: 20 - 5 = 15 covers the 10 of the second, but 5 - 5 = 0 does
    // not. The tenth never refills, however much is left, and the eleventh gives the default
    // outcome with no price.
    const Case cases[] = {
        {1, 20, {.heals = true, .refills = true, .price = 5}},      {3, 5, {.short_ = true, .price = 15}},
        {1, 5, {.heals = true, .refills = false, .price = 5}},      {1, 4, {.short_ = true, .price = 5}},
        {10, 1000, {.heals = true, .refills = false, .price = 50}}, {11, 1000, {}},
    };
    for (const Case& each : cases) {
        // The number counts from 1 and means the draught about to be drunk, not those already
        // drunk.
        const PotionOutcome got = buyPotion(each.drugNum, each.silver);
        EXPECT_EQ(got.heals, each.outcome.heals) << each.drugNum << " with " << each.silver;
        EXPECT_EQ(got.refills, each.outcome.refills) << each.drugNum << " with " << each.silver;
        EXPECT_EQ(got.short_, each.outcome.short_) << each.drugNum << " with " << each.silver;
        EXPECT_EQ(got.price, each.outcome.price) << each.drugNum << " with " << each.silver;
    }
}

TEST_F(Hud, DraughtsTakeSilverUntilItRunsShort) {
    open();
    player().setSilver(20);
    hud->refresh(); // nothing to guide
    // Silver goes 20, 15, 5: the first two draughts cost 5 and 10, and the third would cost 15, so
    // it is not sold. The bar stays at 0 after the second one because 5 silver cannot pay for a
    // third.
    play("tap ui_drug_button\nwait 16\ntap ui_drug_button\nwait 16\ntap ui_drug_button");
    EXPECT_EQ(controller.healed, 800);
    EXPECT_EQ(player().getSilver(), 5);
    EXPECT_EQ(hud->skills().potionBar().percent(), 0);
    play("expect \"元宝不足！\"\nwait 16");
    EXPECT_EQ(hud->skills().potionBar().percent(), 0) << "it stays empty for the rest of the battle";
}

TEST_F(Hud, TwoFingersWalkAndCastAndLettingGoStopsTheHeroEvenWhileZoomedAwayOrPaused) {
    open({"S001"});
    // The press keeps its finger down while a second finger taps the skill, so no "end" may be
    // logged yet.
    play("press ui_right_button\ntap ui_skill1_button");
    EXPECT_EQ(controller.moves, std::vector<std::string>{"right"});
    EXPECT_EQ(controller.casts, std::vector<std::string>{"S001"});
    hud->starTask();
    // The finger is lifted at a bare screen position, since the walk must end even when the button
    // no longer lies under the finger.
    play("wait 0.5\nrelease 208 78");
    EXPECT_EQ(controller.moves, (std::vector<std::string>{"right", "end"}));

    hud->endTask();
    play("wait 0.5\npress ui_right_button");
    // The walk began before the overlay appeared, so its release still has to reach the layer. If
    // the overlay swallowed it, the hero would walk on after the pause with no finger down.
    const auto overlay = hud->add<Layer>(); // as a pause overlay stands over the layer, taking every touch
    shieldTouches(*overlay);
    hud->pause();
    play("release ui_right_button");
    EXPECT_EQ(controller.moves, (std::vector<std::string>{"right", "end", "right", "end"}));
    overlay->removeFromParent();
    hud->resume();

    play("wait 0.5\npress ui_left_button\ntap autoCombat\nrelease ui_left_button\ntap ui_top_button");
    EXPECT_TRUE(controller.automatic);
    EXPECT_EQ(controller.moves, (std::vector<std::string>{"right", "end", "right", "end", "left", "end"}))
        << "a walk begun by hand is ended by hand; automatic play ignores the moves and the jump";
}

TEST_F(Hud, TheGuidePointsAtTheMovesAndTheJumpOfTheFirstBattle) {
    open({"S001", "GW001"});
    // Targets are asked for by a name with a trailing underscore. Some name a field of the layer,
    // such as right_, others a node that is looked up in the main layer.
    EXPECT_EQ(hud->guideTarget("right_").get(), hud->right_.get());
    EXPECT_EQ(hud->guideTarget("top_").get(), hud->mainLayer_->find("ui_top_button").get());
    EXPECT_TRUE(hud->guideTarget("skillButton_"));
    EXPECT_TRUE(hud->guideTarget("taskObject_"));
    // With the count at 2, refresh() asks for the guide's screen. The test looks at the registry's
    // record of requests, not at a node in the scene.
    prefs().setInteger(kGuideCountKey, 2);
    hud->refresh();
    EXPECT_TRUE(ScreenRegistry::current().wasAskedFor(kNewbieGuideLayer.path));
}

TEST_F(Hud, AButtonOverAMarkedGroundLetsTheMarkShowThroughWhileItLasts) {
    open({"S001", "GW001"});
    Node& draught = *hud->mainLayer_->require("ui_drug_button");
    Node& skill = *hud->mainLayer_->require("ui_skill1_button");
    // The mark is given in screen coordinates, 30 by 30 around the middle of the draught button,
    // small enough to leave the skill and move buttons at full opacity.
    controller.dangers = {Rect::around(draught.screenPosition(), {30, 30})};
    session.frame();
    // After a single frame the opacity must lie strictly between the two ends; the fade is
    // complete within 0.3 s.
    EXPECT_GT(draught.opacity(), BottomCorners::kSeeThrough) << "it fades, and does not blink out";
    EXPECT_LT(draught.opacity(), 255);
    play("wait 0.3");
    EXPECT_EQ(draught.opacity(), BottomCorners::kSeeThrough);
    EXPECT_EQ(skill.opacity(), 255);
    EXPECT_EQ(hud->mainLayer_->require("ui_left_button")->opacity(), 255);

    // With the mark gone the button fades back by itself; nothing but a frame's passing is needed
    // to notice it.
    controller.dangers.clear();
    play("wait 0.3");
    EXPECT_EQ(draught.opacity(), 255);
}

TEST_F(Hud, InADuelThereIsNoJumpNoStrikeAndNoTroops) {
    startOnEmptyScene();
    // The troop is opened and queued as in a story battle, so its missing button comes from the
    // duel and not from an empty queue. open() cannot be used here because it builds the layer
    // without the argument 1.
    db().getSoldier("GW001").setOpen(true);
    player().openCorpsButton();
    player().setCorpsId("GW001");
    auto layer = create<CombatUiLayer>(1);
    layer->setCallback(&controller);
    hud = runningScene().addChild(std::move(layer));
    hud->hideGreatSoldier();
    session.frame();
    play("expect-no ui_top_button\nexpect-no ui_special_button\nexpect-no corps_GW001\nexpect-no Node_1\nexpect "
         "ui_drug_button");
    // No friends and twenty enemies would set off a summons in a story battle, so the empty result
    // shows that the duel itself holds it back.
    controller.friends = 0;
    controller.enemies = 20;
    hud->autoAddSoldier();
    hud->autoPutCut();
    EXPECT_EQ(controller.strikes, 0);
    EXPECT_TRUE(hud->troops().corpsButton().empty());
}

TEST_F(Hud, ASkillRefillsOverItsCooldownAndARefusedCastChangesNothing) {
    open({"S001", "S003"});
    controller.refuse = true;
    play("tap ui_skill1_button");
    // The slot is asserted before it is dereferenced, so a missing skill fails the test instead of
    // crashing it.
    ASSERT_TRUE(hud->skills().skillButtonList()[0]);
    EXPECT_EQ(hud->skills().skillButtonList()[0]->bar.percent(), 100);
    controller.refuse = false;
    // One second into the cooldown the second bar has emptied and is part of the way back, while
    // the first stays full after its refused cast.
    play("tap ui_skill2_button\nwait 1");
    EXPECT_EQ(hud->skills().skillButtonList()[0]->bar.percent(), 100);
    EXPECT_GT(hud->skills().skillButtonList()[1]->bar.percent(), 0);
    EXPECT_LT(hud->skills().skillButtonList()[1]->bar.percent(), 100);
    // skillButton_ stays on the first skill's picture although the second one was cast.
    EXPECT_EQ(hud->skillButton_.get(), hud->mainLayer_->find("ui_skill1_button/ui_skill1_bg").get());
}

TEST_F(Hud, AutomaticPlaySummonsUnderFifteenFriendsAndCastsAtFourEnemies) {
    open({"S001", "S003", "GW001", "GW004"});
    // The limit is strict: 15 friends summon nobody and leave the index at 1, while 14 summon and
    // move it on to 2.
    controller.friends = 15;
    hud->autoAddSoldier();
    EXPECT_EQ(hud->troops().soldierIndex(), 1);
    controller.friends = 14;
    hud->autoAddSoldier();
    EXPECT_EQ(hud->troops().soldierIndex(), 2);
    // A single summons empties the icons of both troops, so they wait out the refill together, and
    // 10.1 s is enough for it.
    for (const auto& icon : hud->troops().corpsButton())
        EXPECT_EQ(icon.bar.percent(), 0);
    play("wait 10.1");
    for (const auto& icon : hud->troops().corpsButton())
        EXPECT_EQ(icon.bar.percent(), 100);

    // Three enemies are one too few for a cast. At four, two calls cast S001 and then S003, so a
    // skill just used is passed over for the next.
    controller.enemies = 3;
    hud->autoPutSkill();
    EXPECT_TRUE(controller.casts.empty());
    controller.enemies = 4;
    hud->autoPutSkill();
    hud->autoPutSkill();
    EXPECT_EQ(controller.casts, (std::vector<std::string>{"S001", "S003"}));
}

TEST_F(Hud, TheStrikeIsReadyEveryThirtySixSecondsWhenTheGeneralIsFed) {
    open({"GW031"}, true);
    // Automatic play asks at once and again after 35.8 s, and both times the strike must stay
    // unspent. The next 0.3 s take the time past 36 s.
    hud->autoPutCut();
    play("wait 35.8");
    hud->autoPutCut();
    EXPECT_EQ(controller.strikes, 0);
    play("wait 0.3");
    // Despite its name, specialOff() reads true while the strike is ready and false straight after
    // it has been used.
    EXPECT_TRUE(hud->strike().specialOff());
    play("tap ui_special_button");
    EXPECT_EQ(controller.strikes, 1);
    EXPECT_FALSE(hud->strike().specialOff());
    // The second wait counts from the tap, and here automatic play spends the strike where a
    // finger did before.
    play("wait 36.2");
    hud->autoPutCut();
    EXPECT_EQ(controller.strikes, 2);

    // The bar starts its action at 40 and not yet at 41. The higher value is tried first, while no
    // action is running.
    hud->updateGreatSoldierBar(41);
    EXPECT_FALSE(hud->strike().generalBar()->hasActions());
    hud->updateGreatSoldierBar(40);
    EXPECT_TRUE(hud->strike().generalBar()->hasActions());
}

TEST_F(Hud, AnUnfedGeneralCannotStrikeAndSaysSo) {
    open({"GW031"}, false);
    // The button pulses after a fraction of a second, far short of the 36 s a fed general needs,
    // and tapping it brings up the hint in place of a strike.
    play("wait 0.2");
    EXPECT_TRUE(hud->strike().specialOff()) << "the greyed button pulses";
    play("tap ui_special_button\nexpect UI_ui_hint.png");
    EXPECT_EQ(controller.strikes, 0);
    EXPECT_FALSE(hud->strike().barTaken());
}

TEST_F(Hud, AnUnfedGeneralsHintRisesWhollyOnTheScreen) {
    open({"GW031"}, false);
    for (const std::string_view from : {"ui_special_button", "Node_1/UI_ui_hebg_13"}) {
        play(fmt::format("tap {}", from));
        const Node* hint = playtest::findTarget("UI_ui_hint.png");
        ASSERT_NE(hint, nullptr) << from;
        const Rect shown = hint->boundsOnScreen();
        EXPECT_GE(shown.x, 0) << from;
        EXPECT_LE(shown.right(), visibleSize().width) << from;
        // The first hint must be gone before the next tap, or findTarget() could return the old
        // one and the second position would go unchecked.
        play("wait 1.1\nexpect-no UI_ui_hint.png");
    }
}

// Fed or not, the portraits are the generals of the player's own queues, never the layout's samples.
TEST_F(Hud, ThePortraitsAreTheQueuedGeneralsOrNone) {
    struct Case {
        std::vector<std::string> generals;
        bool fed;
        std::vector<std::string> shown, hidden;
    };
    // With no general the whole of Node_1 is hidden, and with one the second place is hidden too.
    // The two-general case runs unfed and fed and must show the same pictures.
    const std::vector<Case> cases{
        {{}, false, {}, {"Node_1"}},
        {{"GW031"}, false, {"little_GW031.png"}, {"little_GW026.png", "little_GW027.png", "UI_ui_gss_4"}},
        {{"GW031", "GW030"}, false, {"little_GW031.png", "little_GW030.png"}, {"little_GW026.png", "little_GW027.png"}},
        {{"GW031", "GW030"}, true, {"little_GW031.png", "little_GW030.png"}, {"little_GW026.png", "little_GW027.png"}},
    };
    for (const Case& test : cases) {
        open(test.generals, test.fed);
        for (const std::string& picture : test.shown)
            EXPECT_NE(playtest::findTarget(picture), nullptr) << picture << " fed " << test.fed;
        for (const std::string& picture : test.hidden)
            EXPECT_EQ(playtest::findTarget(picture), nullptr) << picture << " fed " << test.fed;
    }
}

TEST_F(Hud, CoinsReadAsTheTopBarReadsThem) {
    open();
    // 万 is ten thousand. Sums up to 9999 are written out; larger ones are cut to whole 万 without
    // rounding, so 123456 gives 12 and 99999999 gives 9999. Beyond that the reading stays at
    // 9999万.
    for (const auto& [coins, shown] : std::vector<std::pair<Amount, std::string>>{
             {5000, "5000"}, {9999, "9999"}, {123456, "12万"}, {99999999, "9999万"}, {900000000000, "9999万"}}) {
        player().setCoins(coins);
        hud->updataSilver();
        EXPECT_EQ(hud->readouts().coins_->text(), shown) << coins;
    }
}

TEST_F(Hud, PausingStopsTheRefillsButNotTheDraught) {
    open({"S001", "GW001"});
    // After the first draught 95 silver is left, enough for the next, so the potion bar has a
    // reason to refill.
    player().setSilver(100);
    play("tap ui_skill1_button\ntap ui_drug_button\ntap corps_GW001");
    hud->pause();
    // Both bars are read after pause() and compared exactly later, since a paused bar may not move
    // by even a fraction.
    const float skill = hud->skills().skillButtonList()[0]->bar.percent();
    const float troop = hud->troops().corpsButton()[0].bar.percent();
    play("wait 16");
    EXPECT_EQ(hud->skills().potionBar().percent(), 100);
    EXPECT_EQ(hud->skills().skillButtonList()[0]->bar.percent(), skill);
    EXPECT_EQ(hud->troops().corpsButton()[0].bar.percent(), troop);
    hud->resume();
    play("wait 10.1");
    EXPECT_EQ(hud->troops().corpsButton()[0].bar.percent(), 100);
}

/// The heads-up layer at the narrowest, the usual and the widest screen.
class HudAtWidth : public Hud, public testing::WithParamInterface<float> {
protected:
    // GetParam() is static in GoogleTest, so it may be called here although the WithParamInterface
    // base is constructed after Hud.
    HudAtWidth() : Hud({.simulation = engine::Simulation{.screen = {GetParam(), 750}}}) {}
};

// The banner stands high, wholly on the screen, and the longest task's name on it clears the hero's panel.
TEST_P(HudAtWidth, AFinishedTasksNameClearsTheHerosPanel) {
    open();
    for (const std::string_view name : {"挤过长街", "再会孟获与北宫伯玉"}) {
        hud->taskFinsh(name);
        const Node* banner = playtest::findTarget("UI_ui_taskFinish.png");
        ASSERT_NE(banner, nullptr);
        const Rect shown = banner->boundsOnScreen();
        // The screen is 750 high, so the banner's middle belongs at 375 + 280 = 655, give or take
        // half a unit.
        EXPECT_NEAR(shown.centre().y, screenCentre().y + 280, 0.5f);
        EXPECT_GE(shown.x, 0);
        EXPECT_LE(shown.right(), visibleSize().width);
        const Rect written = playtest::findTarget(fmt::format("\"{}\"", name))->boundsOnScreen();
        const Node& panel = *hud->readouts().heroPanel_;
        // The shown children are checked one by one as well as the panel, because a child may
        // reach beyond its parent's bounds. Hidden ones have nothing to cover.
        for (const Node* part : panel.children()) {
            if (part->isShown()) {
                EXPECT_FALSE(written.intersects(part->boundsOnScreen())) << name << " under " << part->name();
            }
        }
        EXPECT_FALSE(written.intersects(panel.boundsOnScreen())) << name;
    }
}

// A long combo is read beside the controls at the top right and the boss's panel, not over them.
TEST_P(HudAtWidth, TheComboStandsClearOfTheTopRight) {
    open();
    // The boss's panel has to be up before the combo is measured, as it is one of the things the
    // combo must clear.
    hud->createBossBar("武灵", 80, "GWWL");
    play("wait 0.5");
    hud->updateCombo(188);
    const Rect combo = hud->readouts().comboBg_->boundsOnScreen();
    for (const char* name : {"ui_pause_button", "autoCombat", "boss_head_bar", "ui_hero_head"})
        EXPECT_FALSE(combo.intersects(playtest::findTarget(name)->boundsOnScreen())) << name;
    EXPECT_LE(combo.right(), visibleSize().width);
}

// Runs each TEST_P of the class three times, once for each width at the fixed height of 750.
INSTANTIATE_TEST_SUITE_P(Widths, HudAtWidth, testing::Values(1000.f, 1334.f, 1667.f));

} // namespace
} // namespace tarnvale
