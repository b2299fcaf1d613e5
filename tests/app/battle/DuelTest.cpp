/*
 * Plays the boss duel by feeding its controller the news a real fight would send, and checks
 * coins, task line, intros and result screens. After the first intro the fight itself is halted,
 * so the outcome depends on the test's events alone. Bosses fall one by one, a success event then
 * moves the duel to the next stage, and coins are credited about three seconds after the last
 * fall. The arena tests at the end run the real scene at several screen widths.
 */
#include "app/layers/battle/AngerLayer.h"
#include "app/layers/battle/ChallengeLayer.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/DuelRules.h"
#include "app/views/ChallengeScene.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/game/GameTest.h"

#include <set>

namespace tarnvale {
namespace {

using Type = CombatEvent::Type;

/// What a result screen was made from.
struct Result {
    // Held only to compare identity with the controller's own manager; nothing is read through it.
    DChallengeManagerNode* node = nullptr;
    int stages = 0;
    Amount coins = 0;
};

/// A result screen that only remembers its arguments.
template <int Kind>
struct ResultScreen : LayerObj {
    ResultScreen(const Handle<DChallengeManagerNode>& node, int stages, Amount coins) {
        made = Result{node.get(), stages, coins};
    }
    // Empty until such a screen is created. Each Kind is a type of its own with its own copy, so a
    // victory cannot be mistaken for a defeat.
    static inline std::optional<Result> made;
};
using Victory = ResultScreen<0>;
using Defeat = ResultScreen<1>;

class Duel : public test::GameTest {
protected:
    /// A duel whose first intro is over, and whose fight then stands still, so that only the test's news count.
    ChallengeLayer& open() {
        // These statics outlive a test, so what an earlier one left behind is cleared before the
        // duel starts.
        Victory::made.reset();
        Defeat::made.reset();
        play("open ChallengeScene S001\nexpect AngerLayer\nuntil-no AngerLayer 5");
        for (Node* view : runningScene().children())
            if (const auto scene = dynamic_cast<ChallengeScene*>(view))
                duel = scene->challengeLayer();
        // Pauses the fight manager and not the layer, because the layer's own pause would hold
        // back the next stage.
        duel->combatManager_->pauseCombat();
        return *duel;
    }

    // Must run before the duel ends, so that the result screen is created from the recording
    // class.
    void results() {
        ScreenRegistry::current().add<Victory>(kWinLayerChallenge);
        ScreenRegistry::current().add<Defeat>(kLoseLayer);
    }

    void fell(int down) {
        // For a fallen boss the event's hp field carries how many bosses of the stage are down so
        // far, counted from 1.
        duel->observerCombat(CombatEvent(Type::SoldierDead, {.id = CombatEvent::kBoss, .hp = down}));
    }
    /// Every boss of the stage now fought falls, and the duel goes on to the next.
    void clearStage() {
        // The falls come first, because the last of them earns the stage's coins. The success
        // event then carries the number of the next stage in hp, for example 2 after stage 1.
        for (int down = 1; down <= duel::bossCount(duel->num_); ++down)
            fell(down);
        duel->observerCombat(CombatEvent(Type::CombatSucceed, {.hp = duel->num_ + 1}));
    }

    std::string taskLine() const { return duel->combatUiLayer()->readouts().taskLine_->text(); }
    static Amount coins() { return player().getCoins(); }
    // Counts the intros still attached to the controls. One that has finished playing is gone and
    // no longer counts.
    int intros() const {
        const auto children = duel->combatUiLayer()->children();
        return int(std::ranges::count_if(children, [](Node* child) { return dynamic_cast<AngerLayer*>(child); }));
    }

    Handle<ChallengeLayer> duel;
};

// Stage 2 pays 1.2 times stage 1, and stage 4 shows the rounding: 600 x 1.2 x 1.2 x 1.2 is 1036.8,
// credited as 1037.
TEST_F(Duel, EachStageCreditsTheCeilingOfItsAmountWhenItsCoinsArrive) {
    open();
    // Stage 41's product lands a hair above a whole number, and so pays a coin more than the exact figure.
    const std::pair<int, Amount> stages[] = {{1, 600}, {2, 720}, {4, 1037}, {31, 30000}, {38, 90000}, {41, 524881}};
    for (const auto& [stage, amount] : stages) {
        // Setting the stage number directly picks the amount without climbing there. No success
        // event follows, so the duel stays on this stage.
        duel->num_ = stage;
        const Amount before = coins();
        for (int down = 1; down <= duel::bossCount(stage); ++down)
            fell(down);
        // The two waits bracket the arrival: nothing after 2.9 seconds, the full amount by 3.1.
        play("wait 2.9");
        EXPECT_EQ(coins(), before) << "not before the coins reach the hero's panel, stage " << stage;
        play("wait 0.2");
        EXPECT_EQ(coins() - before, amount) << stage;
    }
}

// Stage 31 is the first with two bosses. After one fall the line reads 1/2 and neither the player
// nor the run's own total has gained anything, even after the usual delay.
TEST_F(Duel, OnlyTheLastBossOfAStageCreditsItAndEachFallIsCountedOnTheTaskLine) {
    ChallengeLayer& controller = open();
    controller.num_ = 31;
    const Amount before = coins();
    fell(1);
    EXPECT_EQ(taskLine(), "单挑2个BOSS 1/2");
    play("wait 3.1");
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(controller.coin_, 0);
    fell(2);
    EXPECT_EQ(taskLine(), "单挑2个BOSS 2/2");
    play("wait 3.1");
    EXPECT_EQ(coins(), before + 30000);
}

// The scene is replaced one second into the coins' flight, so leaving has to credit the 600
// itself. The four further seconds would expose a second payment by the original timer.
TEST_F(Duel, CoinsOnTheirWayAreCreditedOnceWhenTheDuelIsLeft) {
    open();
    const Amount before = coins();
    fell(1);
    play("wait 1");
    Director::current().replaceScene(create<Scene>());
    session.frame();
    EXPECT_EQ(coins(), before + 600);
    play("wait 4");
    EXPECT_EQ(coins(), before + 600);
}

TEST_F(Duel, AClimbThroughAllStagesEndsWithTheVictoryOfTheUnroundedSum) {
    results();
    ChallengeLayer& controller = open();
    const Amount before = coins();
    EXPECT_EQ(taskLine(), "单挑1个BOSS 0/1");
    // The loop never waits, so the intros opened along the way do not finish and can all be
    // counted after it.
    for (int stage = 1; stage <= duel::kLastStage; ++stage) {
        ASSERT_EQ(controller.num_, stage);
        const int bosses = duel::bossCount(stage);
        EXPECT_EQ(bosses, stage <= 30 ? 1 : stage <= 37 ? 2 : 3) << stage;
        EXPECT_EQ(taskLine(), fmt::format("单挑{}个BOSS 0/{}", bosses, bosses)) << stage;
        EXPECT_FALSE(Victory::made) << stage;
        clearStage();
        if (stage < duel::kLastStage) {
            EXPECT_TRUE(shown(fmt::format("\"第{}关开始\"", stage + 1))) << stage;
        }
    }
    // Stages 2 to 44 make 43 intros; the one of stage 1 had already ended in open().
    EXPECT_EQ(intros(), duel::kLastStage - 1) << "every stage after the first has its intro, the victory none";
    ASSERT_TRUE(Victory::made);
    EXPECT_EQ(Victory::made->node, controller.combatManager_.get());
    EXPECT_EQ(Victory::made->stages, 44);
    EXPECT_EQ(Victory::made->coins, 8449261);
    EXPECT_FALSE(Defeat::made);
    play("wait 3.1");
    // The victory screen rounds the whole sum up once, while the player is paid a rounded-up
    // amount per stage. Over 44 stages that comes to 8449277 against 8449261, 16 coins more.
    EXPECT_EQ(coins() - before, 8449277) << "each stage paid its own ceiling";
}

// The stage number moves on to 2 at once, but the intro and the new task line are held back. The
// off flag marks that postponed start, and resuming clears it together with pauseOff.
TEST_F(Duel, AStageWonUnderThePauseOverlayWaitsForTheResume) {
    ChallengeLayer& controller = open();
    play("tap ui_pause_button\nexpect-asked app.layers.PauseLayer");
    EXPECT_TRUE(controller.pauseOff);
    clearStage();
    EXPECT_EQ(controller.num_, 2);
    EXPECT_TRUE(controller.off);
    EXPECT_EQ(intros(), 0);
    EXPECT_EQ(taskLine(), "单挑1个BOSS 1/1");

    controller.resumeCombat();
    EXPECT_FALSE(controller.pauseOff);
    EXPECT_FALSE(controller.off);
    EXPECT_EQ(intros(), 1);
    EXPECT_EQ(taskLine(), "单挑1个BOSS 0/1");
    play("expect \"第2关开始\"");
}

TEST_F(Duel, TheLastStageWonUnderThePauseShowsTheSameVictoryAtTheResume) {
    results();
    ChallengeLayer& controller = open();
    // Jumping straight to the last stage leaves the run with that stage's coins alone, hence
    // 3061101 and not the sum of a full climb.
    controller.num_ = 44;
    controller.pauseCombat();
    clearStage();
    EXPECT_FALSE(Victory::made);
    controller.resumeCombat();
    ASSERT_TRUE(Victory::made);
    EXPECT_EQ(Victory::made->stages, 44);
    EXPECT_EQ(Victory::made->coins, 3061101);
    EXPECT_EQ(intros(), 0);
}

// Two cleared stages give 600 + 720 = 1320 coins, and the defeat falls in the third, so the screen
// is told 2 stages.
TEST_F(Duel, ADefeatShowsTheDefeatScreenWithTheRunsCoins) {
    results();
    ChallengeLayer& controller = open();
    clearStage();
    clearStage();
    controller.observerCombat(CombatEvent(Type::CombatFailed, {.hp = 2}));
    ASSERT_TRUE(Defeat::made);
    EXPECT_EQ(Defeat::made->node, controller.combatManager_.get());
    EXPECT_EQ(Defeat::made->stages, 2);
    EXPECT_EQ(Defeat::made->coins, 1320);
    EXPECT_FALSE(Victory::made);
}

// Runs without results(), so the requests go out under the screens' usual paths and those paths
// are what is checked.
TEST_F(Duel, TheResultScreensAreAskedForByTheirIds) {
    ChallengeLayer& controller = open();
    controller.observerCombat(CombatEvent(Type::CombatFailed, {.hp = 0}));
    play("expect-asked app.layers.LoseLayer");
    controller.num_ = 44;
    clearStage();
    play("expect-asked app.layers.WinLayer.Challenge");
}

TEST_F(Duel, EachStagesIntroShowsOneOfItsOwnBosses) {
    startOnEmptyScene();
    const std::pair<int, std::set<std::string>> stages[] = {{1, {"GW055"}},
                                                            {30, {"GW050"}},
                                                            {31, {"GW055", "GW052"}},
                                                            {37, {"GW034", "GW035"}},
                                                            {44, {"GW040", "GW053", "GW041"}},
                                                            {45, {"GW055"}}};
    // Each intro picks one boss of its stage, so 60 picks are collected to see the whole set; with
    // three equally likely bosses, missing one is next to impossible. Stage 45 lies past the last
    // and yields the same boss as stage 1.
    for (const auto& [stage, bosses] : stages) {
        std::set<std::string> seen;
        for (int draw = 0; draw < 60; ++draw)
            seen.insert(AngerLayer(nullptr, stage).boss());
        EXPECT_EQ(seen, bosses) << stage;
    }
}

TEST_F(Duel, TheIntroHoldsTheFightUntilItsVsHasPlayed) {
    play("open ChallengeScene\nexpect AngerLayer\nexpect \"第1关开始\"\nwait 0.4\nexpect AngerLayer/hero_hero.png\n"
         "expect AngerLayer/GW055.png");
    Handle<ChallengeLayer> controller;
    for (Node* view : runningScene().children())
        if (const auto scene = dynamic_cast<ChallengeScene*>(view))
            controller = scene->challengeLayer();
    // The position before any touch. It must hold while the right button is pressed during the
    // intro and grow once the intro is over, which shows that the touches were blocked and not the
    // button broken.
    const float x = controller->getHero().getPositionX();
    play("tap ui_pause_button\nhold ui_right_button 1");
    EXPECT_FALSE(ScreenRegistry::current().wasAskedFor(kPauseLayer.path)) << "the intro holds every touch";
    EXPECT_EQ(controller->getHero().getPositionX(), x);
    play("until-no AngerLayer 3\nhold ui_right_button 1");
    EXPECT_GT(controller->getHero().getPositionX(), x);
    // The boss pictures belong to the intro, and their sheet must leave the cache with it.
    EXPECT_FALSE(SpriteFrameCache::current().hasSheet("resources/UI/diaryLevels/diaryBoss.plist"));
}

/// The arena at the narrowest, the usual and the widest screen.
class DuelArena : public test::GameTest, public testing::WithParamInterface<float> {
protected:
    // The width comes from the test parameter while the height stays at 750, so the layout is
    // tried at different proportions.
    DuelArena() : GameTest({.simulation = engine::Simulation{.screen = {GetParam(), 750}}}) {}
};

TEST_P(DuelArena, TheFlagsStandOnTheGroundClearOfTheButtonsAndOfEachOther) {
    play("open ChallengeScene S001 S002\nuntil-no AngerLayer 5");
    const Rect left = playtest::findTarget("map_challenge_flag_left.png")->boundsOnScreen();
    const Rect right = playtest::findTarget("map_challenge_flag_right.png")->boundsOnScreen();
    // The flags may touch, with one unit of tolerance for rounding.
    EXPECT_LE(left.right(), right.x + 1);
    for (const Rect& flag : {left, right}) {
        EXPECT_NEAR(flag.y, 0, 1);
        EXPECT_GE(flag.x, 0);
        EXPECT_LE(flag.right(), visibleSize().width);
        for (const char* name : {"ui_left_button", "ui_right_button", "ui_drug_button", "ui_skill1_button",
                                 "ui_skill2_button", "ui_pause_button", "autoCombat"}) {
            const Rect button = playtest::findTarget(name)->boundsOnScreen();
            // Edges that meet count as clear.
            const Rect inside{flag.x + 1, flag.y + 1, flag.width - 2, flag.height - 2};
            EXPECT_FALSE(inside.intersects(button)) << name << " at " << flag.x;
        }
    }
}

// Where the hero stands as a duel begins, none of the buttons covers him.
TEST_P(DuelArena, TheButtonsStandClearOfTheHeroAtTheStart) {
    play("player 阿斗\nopen ChallengeScene S001 S002\nuntil-no AngerLayer 5");
    const engine::Skeleton* hero = nullptr;
    // A std::function because the lambda calls itself to walk the tree. The hero is recognised by
    // the picture his figure shows, since the bosses may be figures too.
    const std::function<void(const Node&)> look = [&](const Node& node) {
        if (node.className() == "Figure" && node.content().picture.find("/hero-") != std::string::npos)
            hero = dynamic_cast<const engine::Skeleton*>(&node);
        for (const Node* child : node.children())
            look(*child);
    };
    look(runningScene());
    ASSERT_NE(hero, nullptr);
    // The skeleton's bounds are in its own space and have to be carried to the screen, where the
    // buttons are measured.
    const Rect body = hero->transformToScreen().bounds(hero->bounds());
    // Guards the checks below: an empty or tiny body would overlap nothing and let them pass for
    // the wrong reason.
    ASSERT_GT(body.width, 50);
    for (const char* name : {"ui_left_button", "ui_right_button", "ui_drug_button", "ui_skill1_button",
                             "ui_skill2_button", "ui_pause_button", "autoCombat"})
        EXPECT_FALSE(body.intersects(playtest::findTarget(name)->boundsOnScreen()))
            << name << " over the hero at " << body.x << " to " << body.right();
}

TEST_P(DuelArena, AFallenBossLeavesNoWarningOverHisBody) {
    // A strong hero ends the first boss just as he announces a blow, on the narrowest screen.
    play("player 阿斗\nset level 60\nopen ChallengeScene S001 S003\nuntil-no AngerLayer 5\ntap autoCombat\n"
         "until \"单挑1个BOSS 1/1\" 30\nwait 0.05\nexpect-no alert");
}

// Every arena test runs once per width, so a layout change has to hold at all three.
INSTANTIATE_TEST_SUITE_P(Widths, DuelArena, testing::Values(1000.f, 1334.f, 1667.f));

} // namespace
} // namespace tarnvale
