// A new player who does what the guide's finger asks, and what the screens on the way call for, gets through the
// sixteen lessons however often the game is ended on the way and whichever guided battle he loses.
#include "app/common/BattleCharge.h"
#include "app/common/GuidePointer.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/layers/guide/NewbieGuideLayer.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// "GuideCount" once the troop has been strengthened: the lessons that need no trials are behind the player.
constexpr int kPastTheLessons = 17;
/// The lessons that lead into a battle.
constexpr int kBattleLessons[] = {2, 5, 10, 14};
/// Steps that the finger asks for between the first start and the last lesson, when nothing goes wrong.
constexpr int kSteps = 59;
/// Steps of the lesson that asks for the most.
constexpr int kLongestLesson = 6;
/// Game time without a step followed after which the walk is stuck.
constexpr Seconds kStuck{600};
/// How long a story page takes to turn, and a screen to open.
constexpr Seconds kPageTurn{4};
constexpr Seconds kOpening{5};
/// A screen left this long with nothing marked is free: the player goes on by himself.
constexpr Seconds kIdle{3};

/// What a lesson leaves in the save once its closing step is done, for the lessons whose action the walk can always
/// do.
const std::map<int, std::function<bool()>> kTaught = {
    {1, [] { return player().wears("ZB001"); }},
    {4, [] { return std::ranges::count(player().getSkillsList(), "S001") > 0; }},
    {6, [] { return !player().getCorpsList().empty(); }},
    {7, [] { return db().getSkill("S001").getSkillLevel() > 1; }},
    {9, [] { return db().getEquip("ZB001").getLevel() > 1; }},
    {11, [] { return !player().getGreatSoldier1().empty(); }},
    {15, [] { return player().wears("ZB003") || !db().getEquip("ZB003").isOpen(); }},
    {16, [] { return db().getSoldier("GW001").getStrengthenNum() > 0; }},
};

/// Whether the camp may show no pointer while the lesson is due: it is waiting for what it needs.
bool mayWait(int lesson) {
    if (std::ranges::count(kBattleLessons, lesson) > 0)
        return !prefs().getBool(VITALITYKING) && player().getVitality() < storyVitality();
    return lesson == 8 && !db().getEquip("ZB002").isOpen();
}

/// The guide's pointers that stand on one screen for the same step.
int doubledPointers(const Node& node) {
    int doubled = 0;
    std::vector<const GuideStep*> steps;
    for (const Node* child : node.children()) {
        if (const auto* pointer = dynamic_cast<const GuidePointer*>(child)) {
            doubled += int(
                std::ranges::count_if(steps, [pointer](const GuideStep* step) { return *step == pointer->step(); }));
            steps.push_back(&pointer->step());
        }
        doubled += doubledPointers(*child);
    }
    return doubled;
}

struct Plan {
    /// The game is ended and started again after this step of every lesson, once in each.
    std::optional<int> restartAfter;
    std::optional<int> loseIn; ///< The lesson whose battle is lost, once.
};

class GuideWalk : public test::GameTest {
protected:
    explicit GuideWalk(std::uint64_t seed = engine::Simulation{}.seed)
        : GameTest({.simulation = engine::Simulation{.seed = seed}}) {}

    /// From the first start until `done`. Every step has one pointer, the camp is never left without one while a
    /// lesson can go on, and every lesson that closes has been done.
    void walk(const Plan& plan, const std::function<bool()>& done = pastTheLessons) {
        play(kFirstStart);
        Seconds sinceStep{};
        while (!done()) {
            const Seconds before = clockNow();
            const int lesson = int(prefs().getInteger(kGuideCountKey));
            const bool stepped = act(plan);
            ASSERT_EQ(doubledPointers(runningScene()), 0) << "in lesson " << lesson << " after " << steps << " steps";
            ASSERT_GE(prefs().getInteger(kGuideCountKey), lesson) << "the guide went back";
            if (prefs().getInteger(kGuideCountKey) != lesson && kTaught.contains(lesson)) {
                EXPECT_TRUE(kTaught.at(lesson)()) << "lesson " << lesson << " closed without being done";
            }
            if (stepped) {
                sinceStep = {};
                const int inLesson = ++stepsIn[lesson];
                if (inLesson == plan.restartAfter && restartedIn.insert(lesson).second)
                    play("wait 0.2\nrestart\nuntil GameMainScene 10");
            }
            const Seconds spent = clockNow() - before;
            sinceStep += spent;
            if (sinceStep > kStuck) {
                play("tree");
                FAIL() << "stuck at \"GuideCount\" " << prefs().getInteger(kGuideCountKey) << " after " << steps
                       << " steps:\n"
                       << output.str();
            }
        }
    }

    static bool pastTheLessons() { return prefs().getInteger(kGuideCountKey) >= kPastTheLessons; }

    int steps = 0;
    std::map<int, int> stepsIn; ///< Of each lesson, counted again after a restart.
    std::set<int> restartedIn;
    std::set<int> lost;

private:
    static constexpr const char* kFirstStart = "until LoginTalkActOneLayer\ntap 500 400\nwait 4\ntap 500 400\n"
                                               "until ComicLayer 10\nwait 2\ntap 500 400\nwait 3\ntap 500 400\nwait 3\n"
                                               "tap 500 400\nwait 3\ntap 500 400\nwait 3\ntap 500 400\nwait 3\n"
                                               "tap 500 400\nuntil editText 30\nwait 1\ntap editText\nerase 3\n"
                                               "type 常山赵子龙\ntap sure\nuntil GameMainScene 60";

    static Seconds clockNow() { return Seconds(double(Clock::current().unixTime())); }

    /// Runs lines that may fail; a failure says only that they could not be done now.
    bool attempt(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream errors;
        return playtest::runScript(session, lines, "walk", errors);
    }

    /// Taps, once the screen has settled, what it offers the guide under that name, and waits for the screen that it
    /// opens; false when the screen is not shown.
    bool tapOffered(std::string_view screen, std::string_view name, std::string_view opens) {
        if (!shown(screen))
            return false;
        play("wait 1");
        auto* host = dynamic_cast<GuideHost*>(playtest::findTarget(screen));
        const auto target = host ? host->guideTarget(name) : nullptr;
        if (const auto at = target ? playtest::touchPoint(*target) : std::nullopt) {
            play(fmt::format("tap {} {}", at->x, at->y));
            session.runUntil([opens] { return shown(opens); }, kOpening);
        }
        return true;
    }

    /// One thing a player would do on what is shown; true when it was a step that the finger asked for.
    bool act(const Plan& plan) {
        const int lesson = int(prefs().getInteger(kGuideCountKey));
        const bool losing = plan.loseIn == lesson && !lost.contains(lesson);
        if (shown("EquipUpLight") || shown("GemCompLight") || shown("LoadingScene"))
            play("wait 0.5");
        else if (shown("HeroPoseLayer"))
            play("wait 1\ntap 667 375");
        else if (shown("TreasureResultLayer"))
            play("wait 1\ntap 667 200");
        else if (shown("ResurgenceLayer")) {
            // He declines the revive: the battle is lost.
            hold("");
            play("wait 0.6\ntap button_1\nwait 0.6");
            lost.insert(lesson);
        } else if (shown("StoryLayer"))
            play(shown("accelerate") ? "tap accelerate\nwait 0.5" : "wait 0.5");
        else if (shown("LotteryLayer"))
            play("wait 2\ntap box2\nwait 1.5\ntap 100 700\nwait 0.5");
        else if (shown("UpgradeLayer"))
            play("wait 0.6\ntap back_button");
        else if (shown("Diary4Layer") && !shown("Diary5Layer")) {
            // A page of the story, turned once it is written out; the level's page follows the last.
            play("wait 3\ntap 1000 375");
            session.runUntil([] { return shown("Diary5Layer"); }, kPageTurn);
        } else if (attempt("follow")) {
            ++steps;
            play("wait 0.5");
            return true;
        } else if (shown("CombatUiLayer") && !shown("WinLayer") && !shown("LoseLayerA"))
            fight(losing);
        else if (shown("WinLayer"))
            play("wait 3\ntap win_home_button");
        else if (shown("TrialsLayer"))
            play("wait 1\ntap gohomeButton");
        else if (tapOffered("LoseLayerA", "home_", "GameMainScene"))
            ;
        else if (!tapOffered("Diary5Layer", "yes", "LoadingScene") &&
                 !tapOffered("Diary2Layer", "newLevels", "Diary4Layer") &&
                 !tapOffered("DiaryLayer", "chuanyue", "Diary2Layer")) {
            // Nothing is marked: he goes home from a page and on to the next level from the hub.
            play("wait 0.5");
            idle_ += 0.5s;
            if (idle_ > kIdle && shown("TitleBgLayer"))
                play("tap gohomeButton\nwait 1");
            else if (idle_ > kIdle && shown("GameMainScene") && !shown("HeroPoseLayer")) {
                EXPECT_TRUE(lesson > Guide::kMainChains || mayWait(lesson))
                    << "the camp shows nothing while lesson " << lesson << " is due";
                play("tap diarySprite\nwait 1");
            } else
                return false;
        }
        idle_ = {};
        return false;
    }

    /// On automatic play, jumping at the birds when the task calls for it; or, to lose, backing away from the foe.
    void fight(bool losing) {
        const Node* hud = playtest::findTarget("CombatUiLayer");
        if (hud->scale() != Vec2{1, 1} || hud->hasActions())
            return play("wait 0.2"); // It is zooming away for a talk, or back.
        const Node* task = playtest::findTarget("tasktext");
        const std::string text = task ? task->content().text : "";
        const bool birds = text.find("飞鸟") != std::string::npos;
        // "14/14": the general has beaten the wave, and the next foes wait farther on.
        const auto slash = text.rfind('/');
        const auto count = text.rfind(' ', slash);
        const bool taskDone = slash != std::string::npos && count != std::string::npos &&
                              text.substr(count + 1, slash - count - 1) == text.substr(slash + 1);
        // No foe comes while the birds fly over, and the next task waits farther on.
        hold(!losing ? "" : birds || taskDone ? "ui_right_button" : "ui_left_button");
        if (!losing && shown("autoCombat") && !shown("autoCombat/UI_ui_auto_on.png"))
            play("tap autoCombat");
        if (birds)
            play("tap 1256 78");
        play("wait 0.6");
    }

    /// Keeps a second finger on a button, or on none.
    void hold(std::string button) {
        if (button == held_)
            return;
        if (!held_.empty())
            play("release 78 78");
        held_.clear();
        // Out of view while a talk zooms the controls away.
        if (!button.empty() && attempt("press " + button))
            held_ = std::move(button);
    }

    std::string held_;
    Seconds idle_{};
};

TEST_F(GuideWalk, FromTheFirstStartTheFingerLeadsThroughEveryLesson) {
    walk({});
    EXPECT_EQ(prefs().getInteger(kGuideCountKey), kPastTheLessons);
    EXPECT_EQ(steps, kSteps);
    const auto longest = std::max_element(stepsIn.begin(), stepsIn.end(),
                                          [](const auto& one, const auto& other) { return one.second < other.second; });
    EXPECT_EQ(longest->second, kLongestLesson);
}

class GuideWalkWithALoss : public GuideWalk, public testing::WithParamInterface<int> {};

TEST_P(GuideWalkWithALoss, HoldsNoLessonBack) {
    walk({.loseIn = GetParam()});
    EXPECT_TRUE(lost.contains(GetParam()));
    EXPECT_EQ(prefs().getInteger(kGuideCountKey), kPastTheLessons);
}

class GuideWalkWithARestart : public GuideWalk, public testing::WithParamInterface<int> {};

// Each walk ends the game once in every lesson, after the same step of each: together they end it after every step.
TEST_P(GuideWalkWithARestart, GetsThroughEveryLesson) {
    walk({.restartAfter = GetParam()});
    EXPECT_EQ(prefs().getInteger(kGuideCountKey), kPastTheLessons);
    for (const auto& [lesson, count] : stepsIn)
        EXPECT_EQ(restartedIn.contains(lesson), count >= GetParam()) << lesson;
}

// Which general, troop and pieces the chests give before a lesson asks for them differs with the seed.
class GuideWalkOnASeed : public GuideWalk, public testing::WithParamInterface<std::uint64_t> {
protected:
    GuideWalkOnASeed() : GuideWalk(GetParam()) {}
};

TEST_P(GuideWalkOnASeed, TeachesEveryLesson) {
    walk({});
    EXPECT_EQ(prefs().getInteger(kGuideCountKey), kPastTheLessons);
    EXPECT_TRUE(db().getGreatSoldier(player().getGreatSoldier1()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GuideWalkOnASeed, testing::Values(2, 3, 4, 5, 6, 7));

INSTANTIATE_TEST_SUITE_P(EveryStep, GuideWalkWithARestart, testing::Range(1, kLongestLesson + 1));

INSTANTIATE_TEST_SUITE_P(GuidedBattles, GuideWalkWithALoss, testing::ValuesIn(kBattleLessons));

} // namespace
} // namespace tarnvale
