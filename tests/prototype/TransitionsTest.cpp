/*
 * Checks the listed transitions by screenshots: a red layer gives way to a blue view, so the mix
 * of the two colours shows how far and in what shape a transition has come. play() drives the game
 * by script, and look() turns a shot into numbers that can be compared. The old layer's handle
 * turns false once the layer is gone.
 */
#include "prototype/Transitions.h"
#include "app/common/Screens.h"
#include "engine/render/Image.h"
#include "engine/system/TemporaryFolder.h"
#include "prototype/packageTransitionSceneObj.h"
#include "support/game/GameTest.h"

#include <map>

namespace tarnvale {
namespace {

using packageTransitionSceneObj::TransitionScene;

constexpr Color kOld{255, 0, 0};
constexpr Color kNew{0, 0, 255};

/// Stands in for the battle, and counts its taps.
class BlueView : public LoadingTarget {
public:
    int taps = 0;

protected:
    void onCreate() override {
        setFill(kNew);
        onTap(this, kNoPress, [this] { ++taps; });
    }
};

class Transitions : public test::GameTest {
protected:
    Transitions() {
        startOnEmptyScene();
        // Registered under the battle's key, so "CombatScene" opens this view.
        ScreenRegistry::current().add<BlueView>(kCombatScene);
    }

    Handle<Layer> startOnRed() {
        auto red = Director::current().replaceSceneWith(create<Layer>(kOld));
        session.frame();
        return red;
    }

    static Handle<BlueView> view() { return Handle<Node>(playtest::findTarget("BlueView")).as<BlueView>(); }

    /// A coarse grid of the screen's colours.
    std::vector<int> look() {
        constexpr int kStep = 23;
        const auto file = folder_.path() / "shot.png";
        play("shot " + file.string());
        const Image image = Image::load(file);
        // Red fills the high byte and blue the low one: the old layer alone gives 65280, the new
        // view alone 255.
        std::vector<int> colours;
        for (int y = 0; y < image.height(); y += kStep)
            for (int x = 0; x < image.width(); x += kStep)
                colours.push_back(image.at(x, y).r << 8 | image.at(x, y).b);
        return colours;
    }

private:
    TemporaryFolder folder_;
};

TEST_F(Transitions, EachLooksItsOwnWayAndLeavesOnlyTheNewViewInItsPlace) {
    std::map<std::vector<int>, std::string_view> looks;
    for (const Transition& transition : TransitionList()) {
        SCOPED_TRACE(transition.name);
        const auto old = startOnRed();
        TransitionScene(transition.name, "CombatScene", 0.5s);
        play("wait 0.15");
        // A look already in the map is not added, and twin then points to the transition that had
        // it first.
        const auto [twin, isNew] = looks.emplace(look(), transition.name);
        EXPECT_TRUE(isNew) << "it looks like " << twin->second;

        // The first tap falls within the transition and must not reach the view. By the second, at
        // least 0.65 s of the 0.5 s have passed, so taps is 1.
        play("tap 667 375\nwait 0.5\ntap 667 375");
        EXPECT_FALSE(old);
        EXPECT_EQ(runningScene().childCount(), 1u);
        ASSERT_TRUE(view());
        EXPECT_EQ(view()->taps, 1);
        EXPECT_EQ(view()->boundsOnScreen(), Rect({}, visibleSize()));
        EXPECT_EQ(view()->turn(), 0);
    }
    EXPECT_EQ(looks.size(), 25u);
}

TEST_F(Transitions, AnUnknownTransitionChangesAtOnceAndAnUnknownViewIsRefused) {
    const auto old = startOnRed();
    EXPECT_THAT([] { TransitionScene("Fade", "NowhereScene"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("NowhereScene")));
    TransitionScene("Sparkle", "CombatScene");
    session.frame();
    EXPECT_FALSE(old);
    EXPECT_TRUE(view());
}

TEST_F(Transitions, AnOpenCityFadesIntoTheBattleAndAnotherSceneMayCutItShort) {
    play("set cleared 14\nopen ChapterScene\ntap bcity2_5\nwait 0.5\nexpect BlueView\nexpect SceneStill\nexpect-no "
         "ChapterScene");
    // This cuts in while the still of the old scene is on screen, and no blue may be left over.
    startOnRed();
    EXPECT_THAT(look(), testing::Each(kOld.r << 8));
}

} // namespace
} // namespace tarnvale
