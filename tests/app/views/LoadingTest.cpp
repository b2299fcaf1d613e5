/*
 * Tests the loading screen between scenes: how long it stays, what it preloads, and when the
 * textures are released. Arena is registered under a scene's name, so the loading screen creates
 * it and hands over level and difficulty as it would to the real scene. Play is stopped shortly
 * before and after the expected moment to pin the time down. The last test follows the start of
 * the game and the count of time played.
 */
#include "app/common/ObserverLayer.h"
#include "app/common/Screens.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

struct Arena : LoadingTarget {
    void setMapId(int number) override { level = number; }
    void setSelectDiff(int number) override { difficulty = number; }
    void onEnter() override {
        // The label is written on entering, so its text shows the values the setters had received
        // by then. Tests wait for this text to know that the handover is complete.
        add<Label>(fmt::format("level {} at {}, fed {}", level, difficulty, isOpenSpecial_));
        add<Sprite>("UI_ok_1.png");
    }
    int level = 0, difficulty = 0;
};

struct Opening : LayerObj, ObserverLayer {
    // The comparison adds 1 for the event awaited and 0 for others, so a repeated event shows as a
    // count above 1.
    void ListenEvent(Observer id, const std::any&) override { ends += id == Observer::loginLayer_barrageEnd; }
    int ends = 0;
};

class Loading : public test::GameTest {
protected:
    /// Sets out for level 13 on difficulty 2 and lets the loading screen play for `seconds`.
    TextureCache& loadLevel13(bool fed, std::string_view seconds) {
        startOnEmptyScene();
        // The registration must come before goToBattle, or the loading screen would lead to
        // whatever else has that name.
        ScreenRegistry::current().add<Arena>(kCombatScene);
        goToBattle(13, 2, fed);
        play(fmt::format("wait {}\nexpect LoadingScene", seconds));
        return TextureCache::current();
    }

    /// How many textures are still held once the scene has been left for an empty one.
    std::size_t texturesAfterLeaving() {
        Director::current().replaceScene(create<Scene>());
        // A frame has to run after replaceScene before the textures are counted.
        session.frame();
        return TextureCache::current().size();
    }
};

TEST_F(Loading, ItStaysItsTimePreloadsTheLevelAndTheTargetReleasesItOnLeaving) {
    TextureCache& textures = loadLevel13(true, "1.9");
    EXPECT_EQ(runningScene().require<ProgressBar>("hp")->percent(), 2);
    // Still loading after 1.9 seconds and done within 0.2 more, so the change comes at about 2
    // seconds.
    play("until \"level 13 at 2, fed true\" 0.2");

    EXPECT_EQ(textures.find("resources/UI/Map1_7.png")->format(), PixelFormat::RGBA8888);
    EXPECT_EQ(textures.find("resources/UI/UI_story.png")->format(), PixelFormat::RGBA4444);
    EXPECT_TRUE(SpriteFrameCache::current().hasSheet("resources/UI/Map1_7.plist"));
    EXPECT_EQ(texturesAfterLeaving(), 0u);
}

TEST_F(Loading, TheBattlesPicturesAreTexturesBeforeTheLeastTimeEndsAndGoWithThePreload) {
    TextureCache& textures = loadLevel13(false, "1.9");
    const std::vector<std::string> pictures = Layout::picturesOf(CombatUiLayer::RESOURCE_FILENAME);
    // An empty list would let the loop below pass without checking a single picture.
    ASSERT_FALSE(pictures.empty());
    for (const std::string& picture : pictures)
        EXPECT_TRUE(textures.find(picture)) << picture;

    play("until \"level 13 at 2, fed false\" 0.2");
    EXPECT_EQ(texturesAfterLeaving(), 0u);
}

TEST_F(Loading, ItsOwnPicturesGoOnceItHasHandedOverButWhatItPreloadedStays) {
    TextureCache& textures = loadLevel13(true, "1");
    const std::vector<std::string_view> own{"resources/UI/UI_loading.png", "resources/UI/loading_night.png"};
    for (const std::string_view picture : own)
        ASSERT_TRUE(textures.find(picture)) << picture;

    // The extra 0.1 seconds give the loading screen time to go after the level has appeared.
    play("until \"level 13 at 2, fed true\" 1.2\nwait 0.1");
    for (const std::string_view picture : own)
        EXPECT_FALSE(textures.find(picture)) << picture;
    EXPECT_FALSE(SpriteFrameCache::current().hasSheet("resources/UI/UI_loading.plist"));
    EXPECT_TRUE(textures.find("resources/UI/Map1_7.png"));
}

TEST_F(Loading, APreloadThatOutlastsTheTimeChangesTheSceneOnceWhenItEnds) {
    startOnEmptyScene();
    ScreenRegistry::current().add<Arena>(kChallengeScene);
    // With no least time, the preload alone decides how long the screen stays.
    goThroughLoading({.scene = kChallengeScene, .time = 0s});
    play("wait 0.05\nexpect LoadingScene\nuntil Arena 1");
    // The handle keeps to this one Arena. A second change of scene would replace it, and the check
    // after three seconds would fail.
    const Handle<Node> arena = playtest::findTarget("Arena");
    play("wait 3");
    EXPECT_TRUE(arena);
}

TEST_F(Loading, WithoutATargetItOnlyTellsItsObserverWhenTheTimeIsUp) {
    startOnEmptyScene();
    const auto opening = runningScene().add<Opening>();
    addScreen(*opening, kLoadingScene, {.time = 4.1s}).as<ObserverLayer>()->addObserver(opening);
    // 4.05 seconds is just short of the 4.1 asked for. Waiting 5 more shows that the observer is
    // told once and the screen stays.
    play("wait 4.05");
    EXPECT_EQ(opening->ends, 0);
    play("wait 5\nexpect LoadingScene");
    EXPECT_EQ(opening->ends, 1);
}

TEST_F(Loading, TheWelcomeLeadsANewPlayerToTheOpeningAndAnOldOneHomeAndCountsAQuarterHourOnce) {
    play("expect WelcomeScene\nexpect-asked app.layers.LoginTalkLayer\nuntil LoginTalkLayer\n"
         "player 阿斗\nrestart\nexpect LoadingScene");
    Director::current().replaceScene(create<Scene>());
    const auto reported = [] { return DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::Online); };
    // The minutes add up: 14 is below a quarter of an hour, 16 is past it, and at 36 a second
    // quarter must not count again.
    for (const auto& [minutes, count] : {std::pair{14, 0}, {2, 1}, {20, 1}}) {
        // A minute is 240 steps of 0.25 seconds, so the first round takes 3360.
        for (int quarterSeconds = minutes * 240; quarterSeconds > 0; --quarterSeconds)
            session.game().step(0.25s);
        EXPECT_EQ(reported(), count);
    }
}

} // namespace
} // namespace tarnvale
