/*
 * Checks the board that pauses a battle: resuming, going home and starting over, with what each of
 * them costs. A small battle node counts the resumes and names its story level, and two registered
 * arena scenes print what a restart handed to them. Each test sets the player's supplies with
 * have(), opens the board over the battle, taps a button by script and then compares the supplies,
 * the printed label and the task counter. The supplies must be set before the tap, since the
 * restart pays at that point.
 */
#include "app/layers/battle/PauseLayer.h"
#include "app/common/BattleCharge.h"
#include "app/common/Screens.h"
#include "native/db/DCupTaskManager.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// The battle beneath, as the overlay sees it.
struct Battle : Node, CombatControl {
    void resumeCombat() override { ++resumed; }
    // Level 12 at difficulty 3 are the two numbers a story restart must carry over into the
    // arena's label.
    std::optional<LevelsMap> storyLevel() const override { return LevelsMap(12, 3); }
    int resumed = 0;
};

/// Where a restart leads: it tells what it was given.
template <const auto& kScene>
struct Arena : LoadingTarget {
    void setMapId(int number) override { level = number; }
    void setSelectDiff(int number) override { difficulty = number; }
    // The label is written once, on entering, so the level, the difficulty and the fed flag must
    // have been set by then.
    void onEnter() override { add<Label>(fmt::format("level {} at {}, fed {}", level, difficulty, isOpenSpecial_)); }
    // A duel's restart sets neither of these, so its arena prints "level 0 at 0".
    int level = 0, difficulty = 0;
};

class PauseLayerTest : public test::GameTest {
protected:
    void SetUp() override {
        startOnEmptyScene();
        // The template argument gives each of the two scenes a type of its own, while both print
        // the same kind of label.
        ScreenRegistry::current().add<Arena<kCombatScene>>(kCombatScene);
        ScreenRegistry::current().add<Arena<kChallengeScene>>(kChallengeScene);
    }

    /// Opened, and grown until its buttons answer.
    void open(std::optional<int> challenge = std::nullopt) {
        battle = runningScene().add<Battle>();
        // The board stands at order 1000, above the battle, and an absent challenge means a story
        // battle.
        const auto pause = runningScene().addChild(create<PauseLayer>(challenge), 1000);
        pause->setCallback(battle);
        play("wait 0.6");
    }

    static void have(Amount vitality, Amount provender, bool unlimited = false) {
        player().setVitality(vitality);
        player().setProvender(provender);
        // The preference is written on each call, even when false, so that unlimited vitality from
        // an earlier row cannot carry over into the next.
        prefs().setBool(VITALITYKING, unlimited);
    }

    Handle<Battle> battle;
};

TEST_F(PauseLayerTest, ResumingGoesOnWithTheBattleAndTakesTheBoardAway) {
    open();
    play("tap play_button\nexpect-sound music/put.mp3\nexpect-no PauseLayer");
    EXPECT_EQ(battle->resumed, 1);
}

TEST_F(PauseLayerTest, ItsButtonsDoNothingWhileItGrows) {
    battle = runningScene().add<Battle>();
    // Built by hand because open() waits until the buttons answer. The tap at 0.3 s falls inside
    // the growth, and the wait after it shows that it was not merely delayed.
    runningScene().addChild(create<PauseLayer>(), 1000)->setCallback(battle);
    play("wait 0.3\ntap play_button\nwait 0.5\nexpect PauseLayer");
    EXPECT_EQ(battle->resumed, 0);
}

// While the guide points at the resume button, the board's other buttons take no tap and nothing starts over.
TEST_F(PauseLayerTest, UnderTheGuideOnlyResumingAnswers) {
    play("set pref.GuideCount 2");
    // Vitality for two restarts rules out a refusal for want of it, so the guide is what holds the
    // button back.
    have(storyVitality() * 2, 30);
    open();
    play("expect PauseLayer/NewbieGuideLayer/circle\ntap close_button\ntap return_button\nwait 1");
    play("expect PauseLayer\nexpect-no LoadingScene\nexpect-no \"体力不足！\"");
    EXPECT_EQ(player().getVitality(), storyVitality() * 2);
    // "follow" does what the guide points at, which here has to be the resume button.
    play("follow\nexpect-no PauseLayer");
    EXPECT_EQ(battle->resumed, 1);
}

TEST_F(PauseLayerTest, HomeLeavesWithoutChargingOrReporting) {
    have(30, 30);
    open();
    play("tap close_button\nuntil GameMainScene 4");
    EXPECT_EQ(player().getVitality(), 30);
    EXPECT_EQ(player().getProvender(), 30);
    // Leaving for home must not count as a duel begun.
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::ChallengeStarted), 0);
}

// A story restart pays as the level page does, and starts the same level at the same difficulty.
TEST_F(PauseLayerTest, ARestartOfTheStoryPaysAgain) {
    // Both costs are asked of the game, so the cases stay true if the rates change.
    const Amount vitality = storyVitality();
    const Amount rations = player().getProvenderExpend().getNormalExpend();
    // The first row pays both costs exactly and starts fed. In the second one ration is missing,
    // so none are taken and the battle starts unfed. In the third unlimited vitality covers the 0
    // held, but the rations are still charged.
    const struct {
        Amount vitality, provender;
        bool unlimited;
        Amount vitalityAfter, provenderAfter;
        bool fed;
    } cases[] = {
        {vitality, rations, false, 0, 0, true},
        {vitality, rations - 1, false, 0, rations - 1, false},
        {0, rations, true, 0, 0, true},
    };
    for (const auto& row : cases) {
        have(row.vitality, row.provender, row.unlimited);
        open();
        play("tap return_button");
        play(fmt::format("until \"level 12 at 3, fed {}\" 4", row.fed));
        EXPECT_EQ(player().getVitality(), row.vitalityAfter);
        EXPECT_EQ(player().getProvender(), row.provenderAfter);
        startOnEmptyScene();
    }
    // Three story restarts leave the duel counter at zero.
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::ChallengeStarted), 0);
}

TEST_F(PauseLayerTest, WithTooLittleVitalityARestartTakesNothingAndStays) {
    const Amount rations = player().getProvenderExpend().getNormalExpend();
    for (const std::optional<int> challenge : {std::optional<int>(), std::optional(1)}) {
        // One less than the cheaper of the two costs is too little for both the story and the
        // duel.
        have(std::min(storyVitality(), kDuelVitality) - 1, rations);
        open(challenge);
        play("tap return_button\nexpect \"体力不足！\"\nwait 3\nexpect PauseLayer\nexpect-no LoadingScene");
        EXPECT_EQ(player().getProvender(), rations);
        // The refused board must still work, and each round has a new battle whose count starts at
        // 0.
        play("tap play_button");
        EXPECT_EQ(battle->resumed, 1);
    }
}

TEST_F(PauseLayerTest, ARestartOfTheDuelCostsTenAndIsReported) {
    // 12 - 10 leaves 2, while with unlimited vitality the 0 held stays 0. No rations are held, so
    // both duels start unfed.
    for (const auto& [vitality, unlimited, after] : {std::tuple{12, false, 2}, {0, true, 0}}) {
        have(vitality, 0, unlimited);
        open(1);
        play("tap return_button\nuntil \"level 0 at 0, fed false\" 4");
        EXPECT_EQ(player().getVitality(), after);
        startOnEmptyScene();
    }
    // The free restart is reported like the paid one, which makes two.
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::ChallengeStarted), 2);
}

} // namespace
} // namespace tarnvale
