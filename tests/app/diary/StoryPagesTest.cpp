/*
 * Drives the diary's story reader in the running game and checks the tables and page layouts it
 * depends on. The fixture starts on an empty scene; a test then adds a Diary4Layer and taps the
 * right half of the screen until Diary5Layer shows, or loads page layouts directly and measures
 * their labels. A reader built by hand is given a TitleBgLayer that must be opened first, while
 * one made by makeScreen gets the battle instead. Where levels are read in a row, the scene is
 * replaced in between so that one level's layers cannot pass for the next one's.
 */
#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/diary/Diary4Layer.h"
#include "app/layers/diary/Diary5Layer.h"
#include "app/objects/diary/DiaryTables.h"
#include "app/objects/diary/Typewriter.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

/// The red frame of a leaf lies 17 units within its edge: text keeps clear of it.
constexpr float kLeafMargin = 40;
// A text belongs to the leaf its left edge falls on: at 530 from the left of "map_bg" it is on the
// leaf that begins at 480, so it must start at 520 or later and end by 920.
constexpr float kLeafWidth = 480;

class StoryPages : public test::GameTest {
protected:
    StoryPages() { startOnEmptyScene(); }

    // Gives no line break at the end, so a caller that adds a wait must put one in front of it.
    static std::string rightTap() { return fmt::format("tap {} 375", screenCentre().x + 200); }

    /// Every text of the layout lies within the writing area of the leaf it stands on.
    static void expectTextsOnTheirLeaves(const std::string& file) {
        auto layout = create<Layout>(file);
        const auto leaves = layout->require("map_bg");
        const Rect area = leaves->boundsOnScreen();
        for (const Handle<Label>& text : leafTexts(*layout)) {
            // A fatal failure leaves just this helper: the caller goes on with the next layout.
            ASSERT_FALSE(text->text().empty()) << file;
            const Rect bounds = text->boundsOnScreen();
            const float left = bounds.x - area.x;
            const float leaf = std::floor(left / kLeafWidth) * kLeafWidth;
            EXPECT_GE(left, leaf + kLeafMargin) << file << " " << text->name();
            EXPECT_LE(left + bounds.width, leaf + kLeafWidth - kLeafMargin) << file << " " << text->name();
            EXPECT_GE(bounds.y, area.y + kLeafMargin) << file << " " << text->name();
            EXPECT_LE(bounds.y + bounds.height, area.y + area.height - kLeafMargin) << file << " " << text->name();
        }
        // A layout may do without a picture; one that is there must name a frame that is loaded.
        if (const auto picture = layout->find("picture").as<Sprite>()) {
            EXPECT_TRUE(SpriteFrameCache::current().exists(picture->picture()->name)) << file;
        }
    }
};

TEST_F(StoryPages, EveryLevelHasItsPagesAndTheExceptionsHaveTheirs) {
    // One entry more than there are levels, since GKA066_e has a row of its own beside the
    // numbered ones.
    EXPECT_EQ(Diary_Story().size(), std::size_t(kLevelCount + 1));
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"GKA001", {"GKA001_1"}}, {"GKA005", {"GKA005_1", "GKA005_2", "GKA005_3"}},
        {"GKA029", {"GKA029_2"}}, {"GKA072", {"GKA072_1", "GKA072_2"}},
        {"GKA081", {"GKA081_1"}}, {"GKA066_e", {"GKA066_1_e", "GKA066_2_e"}},
    };
    for (const auto& [level, pages] : rows)
        EXPECT_EQ(Diary_Story().at(level), pages) << level;
}

TEST_F(StoryPages, EveryOpponentHasAPortraitAndAName) {
    EXPECT_EQ(Diary_Target().size(), std::size_t(kLevelCount));
    for (const auto& [level, target] : Diary_Target()) {
        EXPECT_TRUE(SpriteFrameCache::current().exists(target + ".png")) << level;
        EXPECT_TRUE(SpriteFrameCache::current().exists(portraitNameFrame(target))) << level;
    }
    // Two opponents borrow a name frame from another id, GW012 from GW011 and GW018 from GW016;
    // GWWL shows the plain rule, the id followed by "_t.png".
    EXPECT_EQ(portraitNameFrame("GW012"), "GW011_t.png");
    EXPECT_EQ(portraitNameFrame("GW018"), "GW016_t.png");
    EXPECT_EQ(portraitNameFrame("GWWL"), "GWWL_t.png");
}

TEST_F(StoryPages, EveryStoryIsReadToItsLevelPageWithItsTextsWithinTheLeaves) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string id = levelIdOf(level);
        // A page key stands for two layouts: GKA005_1 is checked as GKA005_1_l.csb and
        // GKA005_1_r.csb.
        for (const std::string& key : Diary_Story().at(id))
            for (const char* side : {"_l", "_r"})
                expectTextsOnTheirLeaves(fmt::format("resources/csb/diary/diarycont/{}{}.csb", key, side));

        const auto frame = TitleBgLayer::open(runningScene(), create<LayerObj>());
        runningScene().add<Diary4Layer>(id, tables().level(level), levelGroupOf(level), Handle<Node>(frame.get()));
        // A tap that comes while texts are still to start turns nothing, so far more taps are
        // allowed than there are pages. The limit ends a stuck story after 80 taps, and the check
        // below then names the level.
        for (int tap = 0; tap < 80 && !shown("Diary5Layer"); ++tap)
            play(rightTap() + "\nwait 0.4");
        EXPECT_TRUE(shown("Diary5Layer")) << id;
        EXPECT_FALSE(shown("Diary4Layer")) << id;
        // Without a fresh scene the Diary5Layer of this level would still be shown, and the next
        // level's loop would end before its first tap.
        Director::current().replaceScene(create<Scene>());
        play("wait 0.1");
    }
    // These endings are not reached by the loop over the levels. GKA066_3_e has no left and right
    // halves, and the row for GKA066_e does not list it.
    for (const char* ending : {"GKA066_1_e_l", "GKA066_1_e_r", "GKA066_2_e_l", "GKA066_2_e_r", "GKA066_3_e"})
        expectTextsOnTheirLeaves(fmt::format("resources/csb/diary/diarycont/{}.csb", ending));
}

TEST_F(StoryPages, AfterAVictoryTheLevelPageOpensInANewFrameOverTheBattle) {
    const auto battle = runningScene().add<Layer>();
    const auto reader = runningScene().addChild(makeScreen(kDiary4Layer, "GKA007", battle));
    ASSERT_TRUE(reader);
    for (int tap = 0; tap < 40 && !shown("Diary5Layer"); ++tap)
        play(rightTap() + "\nwait 0.4");
    // Looked up beneath the battle and not in the scene, which proves where the frame was opened.
    const auto frame = battle->find("TitleBgLayer").as<TitleBgLayer>();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(std::ranges::any_of(frame->children(), [](Node* page) { return page->className() == "Diary5Layer"; }));
    // The handle held a reader above; it tests false now because the reader is gone.
    EXPECT_FALSE(reader);
    // Leaving that frame goes home through the loading screen.
    play("tap backButton\nuntil GameMainScene");
}

TEST_F(StoryPages, ATapTurnsThePageOnlyOnceEveryTextHasStarted) {
    const auto frame = TitleBgLayer::open(runningScene(), create<LayerObj>());
    const auto reader = runningScene().add<Diary4Layer>("GKA002", tables().level(2), 1, Handle<Node>(frame.get()));
    play("wait 0.05");
    // So soon after the start some texts are still to come, and a tap may not turn the page yet.
    EXPECT_FALSE(reader->flag);
    // A tap on the left half does nothing; the texts of a page follow one another by themselves.
    play(fmt::format("tap {} 375\nwait 3", screenCentre().x - 200));
    // The page is still the first although three seconds have passed since the tap. `pageIndex`
    // counts from 1 and the lists from 0, so page 1 has its texts in `textList[0]`; `diaryIndex`
    // has reached their number, which means that the last has started.
    EXPECT_EQ(reader->pageIndex, 1);
    EXPECT_EQ(reader->diaryIndex, int(reader->textList[0].size()));
    EXPECT_EQ(reader->pageListR[0]->isVisible(), true);
    play(rightTap() + "\nwait 2");
    EXPECT_EQ(reader->pageIndex, 2);
    EXPECT_FALSE(reader->pageListR[0]->isVisible());
    play("expect-sound music/GKA002_2_1.mp3");
}

} // namespace
} // namespace tarnvale
