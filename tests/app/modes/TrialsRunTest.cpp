/*
 * Plays whole runs through scripted taps and waits, then reads the outcome from the nodes on
 * screen, the preferences and the reports. The run fixture opens the layer with known counters,
 * and its helpers find the live layer and its animals so that a test can tap them where they are.
 * Script steps move the game on, so nodes found before a step may be gone after it. A second
 * fixture lays the same screen out at several widths.
 */
#include "app/layers/modes/TrialsLayer.h"
#include "app/layers/modes/TrialsPanels.h"
#include "playtest/Target.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>
#include <set>

namespace tarnvale {
namespace {

using testing::HasSubstr;

class TrialsRunTest : public test::GameTest {
protected:
    // Done before each test of this fixture: three runs left and none bought, so that one started
    // run shows as 2 and 1.
    TrialsRunTest() {
        play("player 阿斗\nset level 35\nset pref.TrialsNum 3\nset pref.TrialsBuyNum 0\nopen TrialsLayer");
    }

    // Looks the layer up afresh on each call. It throws because a function that returns a
    // reference can't use a fatal assertion; the test framework reports the exception as a
    // failure.
    static TrialsLayer& run() {
        auto* layer = dynamic_cast<TrialsLayer*>(playtest::findTarget("TrialsLayer"));
        if (!layer)
            throw std::runtime_error("no trials run is shown");
        return *layer;
    }

    /// The animals in the air, by kind.
    static std::vector<Handle<TrialsObject>> animals() {
        // Walks the tree below the layer with its own stack. The result holds handles, which
        // callers test before use, since a tap can remove animals that are still in the list.
        std::vector<Handle<TrialsObject>> found;
        std::vector<Node*> open{&run()};
        while (!open.empty()) {
            Node* node = open.back();
            open.pop_back();
            // An object without children isn't counted as being in the air.
            if (auto* animal = dynamic_cast<TrialsObject*>(node); animal && animal->childCount() > 0)
                found.emplace_back(animal);
            for (Node* child : node->children())
                open.push_back(child);
        }
        return found;
    }

    // The animal's position is in its own layer's terms, while the tap needs screen coordinates.
    // It is read at the moment of the tap because the animal keeps moving.
    void tapOn(const TrialsObject& animal) {
        const Vec2 at = animal.toScreen(animal.getAnimalPos());
        play(fmt::format("tap {} {}", at.x, at.y));
    }

    static bool isSpecial(const std::string& kind) {
        return kind == kAmulet || kind == kBlood || kind == kBubble || kind == kDevil;
    }
};

// Leaving from the start panel still reports the level as completed, but not as begun.
TEST_F(TrialsRunTest, ClosingTheStartPanelSpendsNoRun) {
    play("tap diagram_close_13\nuntil GameMainScene 5");
    play("check pref.TrialsNum 3\ncheck pref.TrialsBuyNum 0");
    EXPECT_THAT(reports(), HasSubstr("levelsCompleted \"试炼模式\""));
    EXPECT_THAT(reports(), testing::Not(HasSubstr("levelsBegin")));
}

TEST_F(TrialsRunTest, ARunWithEverySpecialEndedByTheDevil) {
    play("tap diagram_begin_38\ncheck pref.TrialsNum 2\ncheck pref.TrialsBuyNum 1");
    EXPECT_THAT(reports(), HasSubstr("levelsBegin \"试炼模式\""));
    // The first animal is due 3 seconds after the start: none at 2.9, one at 3.1. By 4.1 those of
    // 3.5 and 4.0 have joined it, which makes three.
    play("wait 2.9");
    EXPECT_TRUE(animals().empty());
    play("wait 0.2");
    EXPECT_EQ(animals().size(), 1u) << "the first animal comes at once";
    play("wait 1");
    EXPECT_EQ(animals().size(), 3u) << "then one every half second";

    std::set<std::string> specials;
    int kills = 0;
    // Also ends when the time is up, so a run that didn't bring the four specials fails on the
    // count below instead of looping on.
    while (run().clock() > 0 && !shown("TrialsSummary")) {
        for (const Handle<TrialsObject>& animal : animals()) {
            if (!animal || !isSpecial(animal->kind())) {
                // Ordinary animals are tapped only once they have risen past 40. The counter
                // counts taps, not confirmed hits.
                if (animal && animal->getAnimalPos().y > 40) {
                    tapOn(*animal);
                    ++kills;
                }
                continue;
            }
            const std::string kind = animal->kind();
            // The devil ends the run, so it is left alone until the other three specials have been
            // tapped.
            if (kind == kDevil && specials.size() < 3)
                continue;
            if (specials.contains(kind))
                continue;
            // Both values must be read before the tap, which changes them.
            const double before = run().clock();
            const int live = run().liveAnimals();
            tapOn(*animal);
            specials.insert(kind);
            if (kind == kBlood) {
                EXPECT_NEAR(run().clock() - before, 10, 0.1) << "a blood adds ten seconds";
                EXPECT_TRUE(shown("\"+10\""));
            } else if (kind == kAmulet) {
                EXPECT_TRUE(shown("YanhuaLayer2"));
                play("wait 0.05");
                EXPECT_LT(run().liveAnimals(), live) << "the amulet clears the air";
            } else if (kind == kBubble) {
                play("wait 0.05");
                // Handles that have gone and other bubbles are passed over; the rest must be
                // running an action.
                for (const Handle<TrialsObject>& other : animals())
                    EXPECT_TRUE(!other || other->kind() == kBubble || other->hasActions()) << "every animal blinks";
            } else if (kind == kDevil) {
                EXPECT_TRUE(shown("TrialsSummary")) << "the devil ends the run at once";
                // Feathers left over show that the devil ended the run, not a lack of feathers.
                EXPECT_GT(run().feathersLeft(), 0);
            }
            // The tap may have cleared the air or ended the run, so the list is out of date; the
            // animals are gathered again after the wait.
            break;
        }
        play("wait 0.1");
    }
    EXPECT_EQ(specials.size(), 4u);
    EXPECT_GT(kills, 20);

    // The summary banks the run's points on "later", and the next run's summary adds to them.
    const auto summary = dynamic_cast<TrialsSummary*>(playtest::findTarget("TrialsSummary"));
    ASSERT_NE(summary, nullptr);
    // Read now, because the tap on the button leaves the summary for the main scene.
    const Amount points = summary->nowScore();
    EXPECT_GT(points, 0);
    play("tap nextBuy\nuntil GameMainScene 5");
    EXPECT_EQ(prefs().getInteger(kTrialsScoreKey), points);
    EXPECT_THAT(reports(), HasSubstr("levelsCompleted \"试炼模式\""));
}

TEST_F(TrialsRunTest, TheKillListShowsItsGrooveOnlyWhenItRunsOnPastTheTray) {
    for (const auto& [kinds, groove] : {std::pair{2, false}, {12, true}}) {
        SCOPED_TRACE(kinds);
        KillTally tally;
        // Gives GW001 one kill, GW002 two and so on, up to GW002 or GW012.
        for (int kind = 1; kind <= kinds; ++kind)
            tally[fmt::format("GW{:03}", kind)] = kind;
        const auto summary = runningScene().add<TrialsSummary>(tally);
        play("wait 0.1");
        EXPECT_EQ(shown("TrialsSummary/animalScroll"), groove);
        // Without this the first summary would still be there when the second is looked up by the
        // same name.
        summary->removeFromParent();
        play("wait 0.1");
    }
}

TEST_F(TrialsRunTest, FeathersRunOutAndThePointsAreExchanged) {
    play("set pref.trailsSumScore 2400\nset exp 0\ntap diagram_begin_38\nwait 3.1");
    // Nothing is tapped: eight animals fall out, the feathers go from the left and the run ends.
    play("until-no feather_1 20\nexpect feather_2");
    play("until TrialsSummary 30\nexpect-no feather_8\nwait 0.1");
    play("expect noKills \"这一回一只也没打中\"");
    EXPECT_EQ(run().feathersLeft() <= 0, true);
    EXPECT_EQ(run().liveAnimals(), 0);

    // Two lots of 1000 bring 2400 down to 400, and the third is refused. Choosing the other
    // exchange doesn't help, as 400 is too little there too.
    play("tap nowBuy\nexpect TrailsExchange\nexpect remainScoreNum \"2400\"");
    play("tap sure\nexpect remainScoreNum \"1400\"\nexpect YanhuaLayer2\ntap sure\nexpect remainScoreNum \"400\"");
    play("tap sure\nexpect \"积分不足\"\ntap exchange2\nexpect exchange2/challenge_blue.png\nexpect "
         "exchange1/challenge_gray.png\ntap sure");
    // Trades are held in the panel at first: the preference still reads 2400 here and becomes 400
    // when the panel closes, with 2 * 200 experience paid.
    play("expect remainScoreNum \"400\"\ncheck pref.trailsSumScore 2400");
    play("tap TrailsExchange/mainNode/close\ncheck pref.trailsSumScore 400\ncheck exp 400\nuntil GameMainScene 5");
}

/// The run at the narrowest, the usual and the widest screen.
class TrialsHudTest : public test::GameTest, public testing::WithParamInterface<float> {
protected:
    // Only the width varies; the height stays at 750.
    TrialsHudTest() : GameTest({.simulation = engine::Simulation{.screen = {GetParam(), 750}}}) {}
};

TEST_P(TrialsHudTest, TheFeathersStayClearOfTheEdgesAndTheClock) {
    play("player 阿斗\nset level 15\nopen TrialsLayer\ntap diagram_begin_38\nwait 3.1");
    const Size screen = visibleSize();
    const Rect seconds = playtest::findTarget("seconds")->boundsOnScreen();
    for (int feather = 1; feather <= TrialsLayer::kFeathers; ++feather) {
        const Node* picture = playtest::findTarget(fmt::format("feather_{}", feather));
        ASSERT_NE(picture, nullptr) << feather;
        const Rect box = picture->boundsOnScreen();
        EXPECT_GE(box.x, 0) << feather;
        // Half a feather clear of the right and top edges.
        EXPECT_LE(box.right(), screen.width - box.width / 2) << feather;
        EXPECT_LE(box.top(), screen.height - box.height / 2) << feather;
        EXPECT_GT(box.x, seconds.right()) << "feather " << feather << " runs into the clock";
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, TrialsHudTest, testing::Values(1000.f, 1334.f, 1667.f));

} // namespace
} // namespace tarnvale
