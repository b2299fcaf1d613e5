#include "app/layers/battle/CombatLayer.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/MapScene.h"
#include "app/layers/battle/StoryWinRules.h"
#include "app/views/CombatScene.h"
#include "native/db/DCupTaskManager.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

using Type = CombatEvent::Type;

/// A dialogue that says nothing, and is over when told, or at once when it has no lines.
struct Talk : LayerObj, ObserverLayer {
    // Only the task id is moved out of the cue, so its phase can still be read afterwards. Each
    // creation is logged, which lets a test see how many dialogues opened and in what order.
    explicit Talk(StoryCue cue)
        : task(std::move(cue.taskId)), phase(cue.phase == StoryPhase::begin ? "begin" : "finish") {
        opened.push_back(task + " " + phase);
    }
    // In silent mode the dialogue ends while it is still being entered, so the listener gets the
    // end in the same step as the opening.
    void onEnter() override {
        LayerObj::onEnter();
        if (silent)
            end();
    }
    // The news goes out before the removal because it reads a member of this node, which may not
    // outlive leaving its parent.
    void end() {
        sendEvent(Observer::endStory, task);
        removeFromParent();
    }
    std::string task, phase;
    // Static because the registry creates the dialogue and the test has no instance to configure.
    // The values outlast a test, so openWithTalk resets both.
    static inline bool silent = false;
    static inline std::vector<std::string> opened;
};

class Controller : public test::GameTest {
protected:
    // Finds the running CombatScene and keeps its map scene in field, which the tests use to reach
    // the controls and the fight. An empty ids string leaves the script's last argument out.
    CombatLayer& open(int level, std::string ids = "") {
        play(fmt::format("open CombatScene {} 1 1 {}", level, ids));
        for (Node* view : runningScene().children())
            if (const auto scene = dynamic_cast<CombatScene*>(view))
                field = scene->mapScene();
        return *field->combatLayer();
    }

    /// Level 1, with its dialogues played by `Talk`.
    void openWithTalk(bool silent) {
        Talk::opened.clear();
        Talk::silent = silent;
        startOnEmptyScene();
        // Must come before open(1), since the level asks for its first dialogue while it starts.
        ScreenRegistry::current().add<Talk>(kStoryLayer);
        open(1);
    }

    // Tells whether a screen was requested, which is a separate question from whether it is on
    // view now.
    bool asked(std::string_view path) const { return ScreenRegistry::current().wasAskedFor(path); }

    Handle<MapScene> field;
};

TEST_F(Controller, EnteringABattleCountsForTheDailyTasksOnce) {
    open(2);
    play("wait 1");
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Today, TaskEvent::BattleEntered), 1);
    EXPECT_EQ(field->combatLayer()->combatManager_->getLevelsMap().getLevelsId(), "GKA002");
}

// The stored counter rises with each doubled win and stops at 3, so the fourth win is paid singly.
// Without VIP the counter stays at 0, so an ordinary win does not use up a doubling.
TEST_F(Controller, AVipDoublesTheExperienceOfThreeWinsAndCountsNoFurther) {
    open(1);
    const CombatTaskManager& tasks = field->combatLayer()->combatManager_->getTaskManager();
    EXPECT_EQ(storyExpOf(tasks), 0) << "unfinished tasks pay nothing";
    player().setVip(1);
    for (int win = 1; win <= 4; ++win)
        EXPECT_EQ(creditStoryWin(tasks).doubled, win <= 3) << win;
    EXPECT_EQ(prefs().getInteger(vipDoubleExp), 3);

    player().setVip(0);
    prefs().setInteger(vipDoubleExp, 0);
    EXPECT_FALSE(creditStoryWin(tasks).doubled);
    EXPECT_EQ(prefs().getInteger(vipDoubleExp), 0);
}

// The chest screen is there at once, while the controls need part of a second to reach scale 3;
// hence the wait before the last check.
TEST_F(Controller, AWinZoomsTheControlsAwayAndOpensTheChestsWithoutTheStrike) {
    CombatLayer& controller = open(1, "GW031");
    controller.observerCombat(CombatEvent(Type::CombatSucceed));
    EXPECT_TRUE(asked(kLotteryLayer.path));
    EXPECT_FALSE(asked(kGameEndLayer.path));
    play("expect LotteryLayer");
    EXPECT_FALSE(field->combatUiLayer()->isOpenSpecial_);
    play("wait 0.4");
    EXPECT_EQ(field->combatUiLayer()->scale().x, 3);
}

TEST_F(Controller, WinningTheLastLevelRecordsItAppliesTheLevelUpAndRollsTheCreditsButPaysNothingUnseen) {
    CombatLayer& controller = open(81);
    // One point above the maximum makes a level-up due, so the rise by exactly one level shows
    // that the win applied it.
    player().setExp(player().getMaxExp() + 1);
    const int level = player().getLevel();
    // Taken before the win. Coins, silver, vitality and this gem must all read the same
    // afterwards, although the level is recorded as complete.
    const Amount gem = db().getGemData("BS02004")->getNum();
    const Amount coins = player().getCoins(), silver = player().getSilver(), vitality = player().getVitality();
    controller.observerCombat(CombatEvent(Type::CombatSucceed));
    EXPECT_TRUE(asked(kGameEndLayer.path));
    EXPECT_FALSE(asked(kLotteryLayer.path));
    play("expect GameEndLayer");
    EXPECT_TRUE(db().level(81).isComplete(1));
    EXPECT_EQ(player().getLevel(), level + 1);
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::LevelFirstCleared), 1);
    EXPECT_EQ(prefs().getInteger(kBattleResultKey), int(BattleResult::Victory));
    EXPECT_EQ(player().getCoins(), coins);
    EXPECT_EQ(player().getSilver(), silver);
    EXPECT_EQ(player().getVitality(), vitality);
    play("check gem.BS02004 " + std::to_string(gem));
    // Two taps carry the credits forward, and the third answers the line that invites the player
    // back to camp.
    play("wait 5\ntap 667 375\nwait 25\ntap 667 375\nwait 25\nexpect \"点击任意处回营\"\ntap 667 375\n"
         "until GameMainScene 10");
}

// The hero still has health when the failure arrives, so no revival is offered, yet the count of
// offers drops to 0.
TEST_F(Controller, ADefeatOfALivingHeroShowsTheDefeatScreenAndUsesUpTheRevival) {
    CombatLayer& controller = open(1);
    controller.observerCombat(CombatEvent(Type::CombatFailed));
    EXPECT_TRUE(asked(kLoseLayerA.path));
    EXPECT_FALSE(asked(kResurgenceLayer.path));
    play("expect LoseLayerA");
    EXPECT_EQ(controller.reviveOffers(), 0);
}

TEST_F(Controller, AFallenHeroIsOfferedOneRevivalAndTheNextFallIsADefeat) {
    CombatLayer& controller = open(40);
    // Nobody steers the hero, so he falls by himself; the 120 seconds are an upper bound and not a
    // fixed wait.
    EXPECT_TRUE(session.runUntil([&] { return asked(kResurgenceLayer.path); }, 120s));
    EXPECT_FALSE(asked(kLoseLayerA.path));
    EXPECT_EQ(controller.getHero().getHp(), 0);

    play("expect ResurgenceLayer\nexpect-music\nwait 0.6\ntap button_2\nwait 0.5\nexpect-no ResurgenceLayer");
    EXPECT_GT(controller.getHero().getHp(), 0);
    EXPECT_EQ(field->combatUiLayer()->scale().x, 1) << "the controls come back with the hero";
    const std::string& tune = Audio::current().music();
    EXPECT_TRUE(tune == KMUNSIC::COMBATBG1 || tune == KMUNSIC::COMBATBG2 || tune == KMUNSIC::COMBATBG3)
        << "and so does a battle tune, not " << tune;
    // The revived hero is left to fall again. This time the defeat screen comes directly, and the
    // count ends at -1, one below the 0 left by the defeat of a living hero.
    EXPECT_TRUE(session.runUntil([&] { return asked(kLoseLayerA.path); }, 120s));
    play("expect LoseLayerA");
    EXPECT_EQ(controller.reviveOffers(), -1);
}

// The hint disappears after about fifteen seconds. Sending the end of a dialogue a second time
// must not bring it back.
TEST_F(Controller, TheGuideAndTheFirstHintComeOnceAfterTheFirstDialogue) {
    CombatLayer& controller = open(1);
    CombatUiLayer& hud = *field->combatUiLayer();
    play("expect StoryLayer\nexpect-no UI_ui_bird_text.png");
    EXPECT_FALSE(hud.direction_);
    play("tap accelerate\nuntil-no StoryLayer 30");
    EXPECT_TRUE(hud.direction_);
    play("expect UI_ui_bird_text.png\nwait 15.5\nexpect-no UI_ui_bird_text.png");
    controller.ListenEvent(Observer::endStory, {});
    play("expect-no UI_ui_bird_text.png");
}

TEST_F(Controller, ADialogueSendsTheControlsAwayUntilItEnds) {
    openWithTalk(false);
    // Asserted before the dialogue is looked up, so a missing one stops the test here.
    ASSERT_EQ(Talk::opened, std::vector<std::string>{"RW001001 begin"});
    CombatUiLayer& hud = *field->combatUiLayer();
    play("wait 0.5");
    EXPECT_EQ(hud.scale().x, 3);
    EXPECT_FALSE(hud.direction_);
    const auto talk = playtest::findTarget("Talk");
    ASSERT_NE(talk, nullptr);
    static_cast<Talk*>(talk)->end();
    play("wait 0.5");
    EXPECT_EQ(hud.scale().x, 1);
    EXPECT_TRUE(hud.direction_);
}

TEST_F(Controller, TheControlsStayAwayBetweenTwoDialoguesThatFollowEachOther) {
    openWithTalk(false);
    CombatUiLayer& hud = *field->combatUiLayer();
    play("wait 0.5");
    static_cast<Talk*>(playtest::findTarget("Talk"))->end();
    // The next task's dialogue comes with the battle's next steps.
    session.frame();
    // Two frames pass with no dialogue open. A controller that brought the controls back at once
    // would have begun to shrink them by now.
    session.frame();
    field->ListenEvent(Observer::startStory, StoryCue{"RW001002", StoryPhase::begin});
    // Keeps the smallest scale seen. If the controls start back and turn around, the final value
    // is 3 again, but the minimum stays below it.
    float nearest = hud.scale().x;
    for (int frame = 0; frame < 40; ++frame) {
        session.frame();
        nearest = std::min(nearest, hud.scale().x);
    }
    EXPECT_EQ(nearest, 3) << "the controls came part of the way back";
    ASSERT_EQ(Talk::opened.size(), 2u);

    static_cast<Talk*>(playtest::findTarget("Talk"))->end();
    play("wait 0.6");
    EXPECT_EQ(hud.scale().x, 1);
}

// The dialogue is still opened and logged, but it ends on entering, so the controls must be at
// scale 1 and the direction guide must appear as after a spoken one.
TEST_F(Controller, ADialogueWithNothingToSayLeavesTheControlsInPlace) {
    openWithTalk(true);
    play("wait 0.5");
    EXPECT_EQ(Talk::opened.size(), 1u);
    EXPECT_EQ(field->combatUiLayer()->scale().x, 1);
    EXPECT_TRUE(field->combatUiLayer()->direction_);
}

// The player hurries the opening talk and keeps tapping where fast-forward stood as its last line goes: none of those
// taps opens the pause, which is still there to be tapped.
TEST_F(Controller, HurryingTheTalkToItsEndNeverPausesTheBattle) {
    open(1, "S001");
    // The position is read while the button exists. The later taps go to these bare coordinates,
    // because the button leaves with the dialogue.
    const Node* hurry = playtest::findTarget("accelerate");
    ASSERT_NE(hurry, nullptr);
    const Vec2 at = hurry->screenPosition();
    const std::string tap = fmt::format("tap {} {}\nwait 0.1", at.x, at.y);
    // The bound of 100 keeps a dialogue that never closes from hanging the test; the assertion
    // after the loop then reports it.
    for (int line = 0; line < 100 && shown("StoryLayer"); ++line)
        play(tap);
    ASSERT_FALSE(shown("StoryLayer"));
    // Fifteen taps at 0.1 seconds cover the first second and a half after the dialogue has gone.
    for (int late = 0; late < 15; ++late)
        play(tap);
    EXPECT_FALSE(asked(kPauseLayer.path));
    EXPECT_FALSE(shown("PauseLayer"));
    play("wait 0.5\ntap ui_pause_button\nexpect PauseLayer");
}

// The hero's position stands for the fight: equal before and after a second of pause, then larger
// once the overlay is closed and the right button held.
TEST_F(Controller, ThePauseButtonStopsTheBattleUntilItsOverlayResumesIt) {
    CombatLayer& controller = open(1, "S001");
    play("tap accelerate\nuntil-no StoryLayer 30\nwait 0.5\ntap ui_pause_button\nwait 1");
    EXPECT_TRUE(asked(kPauseLayer.path));
    const float x = controller.getHero().getPositionX();
    play("wait 1");
    EXPECT_EQ(controller.getHero().getPositionX(), x);
    play("tap play_button\nexpect-no PauseLayer");
    play("press ui_right_button\nwait 1\nrelease ui_right_button");
    EXPECT_GT(controller.getHero().getPositionX(), x);
}

} // namespace
} // namespace tarnvale
