/*
 * Tests the diary's rules: which level is marked newest, what a sweep pays, which offers a level
 * page makes, what the guide points at and what a trial run costs. Most tests set the player's
 * progress by script, open a page inside its frame and read the page's fields. Progress has to be
 * set before the page is opened, because the tests read what it chose on opening. Those that open
 * a page repeatedly put an empty scene in between.
 */
#include "app/common/AppState.h"
#include "app/common/TitleBgLayer.h"
#include "app/configs/GameTables.h"
#include "app/layers/diary/Diary2Layer.h"
#include "app/layers/diary/Diary5Layer.h"
#include "app/layers/diary/DiaryLayer.h"
#include "app/objects/diary/DiaryTables.h"
#include "app/objects/diary/Sweep.h"
#include "engine/system/Document.h"
#include "engine/system/Files.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tarnvale {
namespace {

class DiaryRules : public test::GameTest {
protected:
    DiaryRules() { startOnEmptyScene(); }

    template <class Page, class... Args>
    Handle<Page> openPage(Args&&... args) {
        auto page = create<Page>(std::forward<Args>(args)...);
        // The handle has to be taken before the page is moved into the frame, because the local
        // pointer is empty afterwards.
        Handle<Page> handle = page.get();
        TitleBgLayer::open(runningScene(), std::move(page));
        play("wait 3");
        return handle;
    }

    static std::string names(const Diary2Layer& list) {
        std::string text;
        for (const Handle<LevelsItem>& item : list.levelsList)
            text += item->isComplete() ? (item->isNewest() ? "N" : "o") : ".";
        return text;
    }
};

TEST_F(DiaryRules, TheListMarksTheNewestLevelAndOpensOnItsPage) {
    // A page holds six levels. With 26 won, level 27 is the 15th of group 2 and lies on page 3. A
    // group that is fully won, or not yet reached, opens on page 1.
    const struct {
        int cleared;
        int group;
        const char* items;
        int page;
    } cases[] = {
        {0, 1, "N...........", 1},        {6, 1, "ooooooN.....", 2},        {8, 5, "...............", 1},
        {12, 1, "oooooooooooo", 1},       {12, 2, "N.................", 1}, {26, 2, "ooooooooooooooN...", 3},
        {48, 4, "N.................", 1}, {78, 5, "ooooooooooooN..", 3},
    };
    for (const auto& [cleared, group, items, page] : cases) {
        play(fmt::format("set cleared {}", cleared));
        const auto list = openPage<Diary2Layer>(group);
        EXPECT_EQ(names(*list), items) << cleared << " in group " << group;
        EXPECT_EQ(list->currentPage, page) << cleared << " in group " << group;
        EXPECT_EQ(list->countPage, group == 1 ? 2 : 3);
        Director::current().replaceScene(create<Scene>());
        play("wait 0.1");
    }
}

TEST_F(DiaryRules, AWonLevelKeepsItsTick) {
    for (const int cleared : {1, 7, 12}) {
        play(fmt::format("set cleared {}", cleared));
        const auto list = openPage<Diary2Layer>(1);
        // Won and newest levels show the tick; a locked one shows its padlock in place of the box.
        for (std::size_t number = 1; number <= list->levelsList.size(); ++number) {
            const auto box = list->levelsList[number - 1]->require<CheckBox>("cb");
            // One level past the last win is open to play. With 12 won that number lies beyond
            // group 1, so the whole list is ticked.
            const bool reached = int(number) <= cleared + 1;
            EXPECT_EQ(box->isSelected() && box->isBright(), reached) << "level " << number << ", " << cleared << " won";
        }
        Director::current().replaceScene(create<Scene>());
        play("wait 0.1");
    }
}

TEST_F(DiaryRules, ASweepPaysThreeStarsCoinsAndDoublesExperienceThreeTimesADay) {
    play("set vip 1\nset level 10\nset cleared 3");
    const LevelRecord& level = tables().level(3);
    const Amount exp = db().getDayTaskExp("GKA003");
    // With no experience to give, the doubled and the single sweep could not be told apart.
    ASSERT_GT(exp, 0);
    for (int sweep = 1; sweep <= 4; ++sweep) {
        // The balances are read before the charge, so the comparisons below cover the whole sweep
        // and also show that it costs no silver.
        const Amount coins = player().getCoins();
        const Amount silver = player().getSilver();
        const Amount before = player().getExp();
        ASSERT_TRUE(chargeSweep());
        const SweepAward award = grantSweep("GKA003", level);
        EXPECT_EQ(award.doubled, sweep <= 3);
        EXPECT_EQ(award.gold, level.starAward.row(3));
        EXPECT_EQ(player().getCoins(), coins + award.gold);
        EXPECT_EQ(player().getSilver(), silver);
        // The doubled experience reaches the player as twice the base, while the text below prints
        // the base amount with X2 behind it.
        EXPECT_EQ(player().getExp(), before + exp * (sweep <= 3 ? 2 : 1));
        const auto texts = sweepTexts(award);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0].first, fmt::format("经验 +{}{}", exp, sweep <= 3 ? " X2" : ""));
        EXPECT_EQ(texts[1].first, fmt::format("铜币 +{}", award.gold));
        for (const auto& [gem, count] : award.prop)
            EXPECT_EQ(db().getGemData(gem) ? db().getGemData(gem)->getNum() >= count : false, true) << gem;
    }
    // The fourth sweep is paid singly and leaves the counter at 3.
    EXPECT_EQ(prefs().getInteger(vipDoubleExp), 3);
}

TEST_F(DiaryRules, ASweepIsNotRecordedAsAWin) {
    play("set vip 1\nset cleared 3");
    ASSERT_TRUE(chargeSweep());
    grantSweep("GKA003", tables().level(3));
    // The level after the one swept stays closed.
    EXPECT_FALSE(db().level(4).isComplete(1));
    EXPECT_EQ(db().level(3).getStar(2), 0);
}

TEST_F(DiaryRules, WithFewPiecesLeftTheLevelPageOffersALockedFiveStarGeneral) {
    // Opening these four leaves ZB008 as the piece on offer, and the second place goes to a
    // general.
    for (const char* piece : {"ZB006", "ZB007", "ZB009", "ZB010"})
        db().getEquip(piece).setOpen(true);
    play("set silver 500");
    const auto page = openPage<Diary5Layer>("GKA001", tables().level(1), 1);
    ASSERT_NE(page->offers[0].equip, nullptr);
    EXPECT_EQ(page->offers[0].equip->getEquipId(), "ZB008");
    ASSERT_NE(page->offers[1].general, nullptr);
    GreatSoldierData* general = page->offers[1].general;
    EXPECT_EQ(general->getStar(), 5);

    play("tap key2");
    // The general costs 200, leaving 300, and a second tap must not charge again. The piece then
    // takes 120, which leaves 180.
    EXPECT_EQ(player().getSilver(), 300);
    EXPECT_EQ(general->isOpen(), GeneralState::Placed);
    EXPECT_EQ(player().getGreatSoldier1(), general->getId());
    play("tap key2");
    EXPECT_EQ(player().getSilver(), 300);

    play("tap key1");
    EXPECT_TRUE(db().getEquip("ZB008").isOpen());
    EXPECT_TRUE(player().wears("ZB008"));
    EXPECT_EQ(player().getSilver(), 180);
}

TEST_F(DiaryRules, WithEveryPieceAndFiveStarGeneralOwnedNothingIsOffered) {
    for (EquipData* piece : db().getEquipList())
        piece->setOpen(true);
    // Generals with fewer stars stay as they are, which shows that they do not fill an empty
    // offer.
    for (GreatSoldierData* general : db().getGreatSoldierList())
        if (general->getStar() == 5)
            general->setOpen(GeneralState::Owned);
    const auto page = openPage<Diary5Layer>("GKA001", tables().level(1), 1);
    EXPECT_FALSE(page->offers[0].equip || page->offers[0].general);
    // Not even their empty frames.
    for (const char* widget : {"key1", "key2", "frame1", "frame2"})
        EXPECT_FALSE(shown(widget)) << widget;
}

TEST_F(DiaryRules, AClearedLevelPreviewsOnlyItsDrops) {
    // The page is opened anew for each count, so the second count reflects the win set in between.
    const auto countShown = [this] {
        const auto page = openPage<Diary5Layer>("GKA001", tables().level(1), 1);
        int icons = 0;
        for (int icon = 1; icon <= 6; ++icon)
            icons += page->find(fmt::format("rewardView_{}", icon))->isVisible() ? 1 : 0;
        Director::current().replaceScene(create<Scene>());
        play("wait 0.1");
        return icons;
    };
    const int fresh = countShown();
    play("set cleared 1");
    EXPECT_LE(countShown(), fresh);
}

TEST_F(DiaryRules, TheGuideFindsWhatItPointsAtOnEachPage) {
    play("set cleared 3");
    const auto front = openPage<DiaryLayer>();
    EXPECT_EQ(front->guideTarget("chuanyue"), front->chuanyue);
    EXPECT_EQ(front->guideTarget("shilian"), front->shilian);
    const auto list = openPage<Diary2Layer>(1);
    ASSERT_TRUE(list->guideTarget("newLevels"));
    // With three levels won the target is the label of level 4, the next to play.
    EXPECT_EQ(list->guideTarget("newLevels").as<Label>()->text(), tables().level(4).name);
    const auto page = openPage<Diary5Layer>("GKA004", tables().level(4), 1);
    EXPECT_EQ(page->guideTarget("yes"), page->yes);
}

TEST_F(DiaryRules, ABoughtTrialRunCostsTenSilverMoreForEachRunAfterTheThird) {
    // The fee starts at 10 and grows by 10 per run beyond three: nine runs give 10 + 6 × 10 = 70.
    // Counts below three stay at 10.
    const std::pair<std::int64_t, Amount> prices[] = {{3, 10}, {4, 20}, {9, 70}, {0, 10}, {2, 10}};
    for (const auto& [started, price] : prices)
        EXPECT_EQ(trialRunPrice(started), price) << started;
}

TEST_F(DiaryRules, TheReducedFirstPackageOffersTheUpdateForTheLaterChapters) {
    // The version has to be changed before the restart, so that the game comes up with it.
    session.options().version = "1.0.8";
    play("restart");
    Director::current().replaceScene(create<Scene>());
    play("set cleared 66\nwait 0.1");
    openPage<DiaryLayer>();
    play("tap sanguo");
    EXPECT_TRUE(shown("\"需要更新最新游戏包来获得英雄，是否立即更新？\""));
    EXPECT_FALSE(shown("Diary3Layer"));
    // The question from the first tap has to be closed first, so that the second check sees a new
    // one.
    play("tap Dialog/closeSprite\ntap taguo\nwait 2");
    EXPECT_TRUE(shown("\"需要更新最新游戏包来获得英雄，是否立即更新？\""));
    EXPECT_FALSE(shown("Diary2Layer"));
}

// The boxes are baked with their words on them; a refusal names the box before, so both must call it the same.
TEST(DifficultyNames, TheBoxesSayWhatTheRefusalsSay) {
    // Reads the caption written beside each button picture, so the comparison needs neither a
    // running game nor a look at pixels.
    const Json captions = Json::parse(readFile("assets/art/resources/UI/diaryLevels/UI_diary.sheet/buttons.json"));
    const char* const boxes[] = {"easy", "medium", "hard"};
    // Difficulties count from 1 and the box names from 0, hence the shift by one. Both the on and
    // the off picture must carry the name.
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        for (const char* look : {"on", "off"})
            EXPECT_EQ(captions["pictures"][fmt::format("diary_{}_{}", boxes[difficulty - 1], look)]["text"],
                      difficultyName(difficulty))
                << difficulty;
}

} // namespace
} // namespace tarnvale
