/*
 * Tests the reward centre, a list of tabs whose pages pay out calendar cells, recharge milestones,
 * level and chapter rewards and lucky purchases. Most tests first set preferences, level or stars,
 * then open a page by its number and compare the claim buttons, the tab's badge and the amounts
 * paid. Some call the claim functions directly, where the return value tells whether anything was
 * granted. State must be in place before the centre opens, as the pages set their buttons and
 * badges then. The phone fixture adds scripted answers to payment requests.
 */
#include "app/common/AppState.h"
#include "app/objects/rewards/Calendar.h"
#include "app/objects/rewards/RewardAllItem.h"
#include "app/objects/rewards/RewardLists.h"
#include "support/game/GameTest.h"
#include "support/native/ScriptedPhone.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

using testing::ElementsAre;

class RewardCentre : public test::GameTest {
protected:
    explicit RewardCentre(Game::Options options = {}) : GameTest(std::move(options)) { startOnEmptyScene(); }

    /// Opens the centre on the page of that number.
    void openOn(int page) {
        // The tab may lie outside the visible part of the list, so it is scrolled into view before
        // the tap. Both the tab and its page are numbered from 1.
        play(fmt::format("open RewardsAllLayer\nwait 0.2\nreveal RewardAllItem#{0}\ntap RewardAllItem#{0}\nwait 0.2",
                         page));
    }

    static RewardAllItem& tab(int page) {
        // The tab has to exist, as the result is dereferenced at once; a node of another type
        // raises std::bad_cast.
        return dynamic_cast<RewardAllItem&>(*playtest::findTarget(fmt::format("RewardAllItem#{}", page)));
    }

    static bool badge(int page) { return shown(fmt::format("RewardAllItem#{}/interjection", page)); }

    /// Whether each row's claim button of a list would take a tap.
    template <class Row>
    static std::vector<bool> enabled(std::string_view rowClass) {
        std::vector<bool> states;
        // Rows are numbered from 1, and the first number without a button ends the loop, so the
        // result has one entry for each row in order.
        for (int index = 1; const Node* row = playtest::findTarget(fmt::format("{}#{}/lingqu", rowClass, index));
             ++index)
            states.push_back(static_cast<const Button*>(row)->isEnabled());
        return states;
    }

    static void setShortageMode(int mode) {
        prefs().setInteger("off_key_4", mode);
        // The preference alone is not enough: the switches are loaded again so that the running
        // game takes up the new mode.
        app().reloadSwitches();
    }

    static void playDays(int days) {
        for (int day = 1; day <= days; ++day) {
            Clock::current().setLocalTime(LocalTime::parse(fmt::format("2026-05-{:02} 10:00", day)));
            db().noticeNewDay();
        }
    }
};

TEST_F(RewardCentre, ACalendarCellPaysDoubleOnlyFromItsVipLevel) {
    playDays(19); // and the day on which the player began
    play("set vip 2\nset silver 0");
    // Nineteen days and the starting day make twenty, so indexes 0 to 19 have been reached. Index
    // 20 is the twenty-first day and must be refused below.
    std::vector<LoginRewardData*> cells = db().getLoginRewardList();
    LoginRewardData& duple2 = *cells.at(14); // 60 silver, doubled from VIP 2
    LoginRewardData& duple3 = *cells.at(19); // 50 silver, doubled from VIP 3
    ASSERT_EQ(duple2.getDuple(), 2);
    ASSERT_EQ(duple3.getDuple(), 3);
    EXPECT_TRUE(claimCalendarCell(duple2));
    // VIP 2 meets the cell's level, so 60 silver becomes 120.
    play("check silver 120");
    EXPECT_TRUE(claimCalendarCell(duple3));
    // VIP 2 is below the level 3 this cell asks for, so it adds its plain 50: 120 + 50 = 170.
    play("check silver 170");
    EXPECT_FALSE(claimCalendarCell(duple3));
    EXPECT_FALSE(claimCalendarCell(*cells.at(20)));
    play("check silver 170");
}

TEST_F(RewardCentre, ExperienceFromTheCalendarRaisesTheLevelAtOnce) {
    playDays(5);
    play("set level 1\nset exp 0");
    // Index 4 is the fifth cell, within reach after playDays(5). Starting from level 1 with no
    // experience, a higher level can come only from this claim.
    ASSERT_TRUE(claimCalendarCell(*db().getLoginRewardList().at(4)));
    EXPECT_GT(player().getLevel(), 1);
}

TEST_F(RewardCentre, ADragOverTheCalendarOrTheTabsScrollsAndChoosesNothing) {
    playDays(1);
    play("set silver 0\nopen RewardsAllLayer\nwait 0.2");
    // The first cell is claimable, so a drag taken for a tap would pay it; its iscan mark must
    // still be there afterwards.
    play("drag LoginRewardItem#1 LoginRewardItem#7\ncheck silver 0\nexpect LoginRewardItem#1/iscan");

    const Vec2 second = tab(2).screenPosition();
    // A drag of 60 scrolls the list and keeps the first tab selected, while the drag of 20 further
    // down still counts as a tap and selects the second.
    play(fmt::format("drag {} {} {} {}\nwait 0.2", second.x, second.y, second.x, second.y + 60));
    EXPECT_TRUE(tab(1).isSelected());
    play("wait 2");
    // The position is read again because the first drag has moved the tabs.
    const Vec2 moved = tab(2).screenPosition();
    play(fmt::format("drag {} {} {} {}\nwait 0.2", moved.x, moved.y, moved.x, moved.y + 20));
    EXPECT_TRUE(tab(2).isSelected());
    EXPECT_FALSE(tab(1).isSelected());
    play("tap RewardAllItem#2\nexpect FirstPayNode");
}

TEST_F(RewardCentre, EveryPageSetsItsBadgeAsTheCentreOpens) {
    // Each value makes one page claimable: the flag page 2, the 10 yuan spent the first milestone
    // on page 6, and level 5 the first reward on page 7. No chapter is won, so page 8 stays
    // without a badge, and no page is opened by its tab.
    play("set pref.FirstPayNodeFlag 1\nset pref.EverytimePayCount 10\nset level 5\nopen RewardsAllLayer\nwait 0.2");
    EXPECT_TRUE(badge(2));
    EXPECT_TRUE(badge(6));
    EXPECT_TRUE(badge(7));
    EXPECT_FALSE(badge(8));
}

TEST_F(RewardCentre, MilestonesOpenByTheYuanSpentAndPayOnce) {
    play("set pref.EverytimePayCount 98\nset coins 0");
    openOn(6);
    // The milestones are 10, 30, 98 and 480 yuan; 98 reaches the third exactly, so the limit
    // itself counts.
    EXPECT_THAT(enabled<EverytimeItemNode>("EverytimeItemNode"), ElementsAre(true, true, true, false));
    EXPECT_TRUE(badge(6));
    // The second tap must add nothing, so the coins stay at 30000.
    play(
        "tap EverytimeItemNode#1/lingqu\ntap EverytimeItemNode#1/lingqu\ncheck coins 30000\ncheck pref.raffleTicket 5");
    EXPECT_TRUE(db().getGreatSoldier("GW055")->isOwned());
    EXPECT_THAT(enabled<EverytimeItemNode>("EverytimeItemNode"), ElementsAre(false, true, true, false));
    EXPECT_TRUE(badge(6));

    // The armour of the third milestone is owned already, and becomes silver.
    play("set silver 0");
    db().setEquipState("ZB008");
    // The drag brings the third row up to where its button can be tapped, and the wait lets the
    // list come to rest.
    play("drag EverytimeItemNode#2 EverytimeItemNode#1\nwait 1\ntap EverytimeItemNode#3/lingqu\ncheck silver 100");
}

TEST_F(RewardCentre, NoMilestoneIsClaimableOnceAllAreClaimed) {
    // For these flags false means claimed, the reverse of pref.levelReward5 and its like, which
    // turn true on claiming.
    for (const int yuan : {10, 30, 98, 480})
        prefs().setBool(fmt::format("EverytimePay{}Flag", yuan), false);
    // 500 is above the highest milestone, so the sum spent would open all four rows; the flags
    // alone keep them shut.
    play("set pref.EverytimePayCount 500");
    openOn(6);
    EXPECT_THAT(enabled<EverytimeItemNode>("EverytimeItemNode"), ElementsAre(false, false, false, false));
    EXPECT_FALSE(badge(6));
}

TEST_F(RewardCentre, LevelRewardsOpenWithTheLevelAndTheBadgeGoesWithTheLast) {
    play("set level 12\nset silver 0\nset pref.raffleTicket 0");
    openOn(7);
    // Level 12 passes the rewards for levels 5 and 10 and falls short of the third row.
    EXPECT_THAT(enabled<LevelRewardItemNode>("LevelRewardItemNode"),
                ElementsAre(true, true, false, false, false, false, false, false));
    play("tap LevelRewardItemNode#1/lingqu\ntap LevelRewardItemNode#2/lingqu\ntap LevelRewardItemNode#2/lingqu");
    play("check silver 30\ncheck pref.raffleTicket 4\ncheck pref.levelReward5 true\ncheck pref.levelReward10 true");
    // Six rewards are still unclaimed, but none can be claimed at level 12, and the badge speaks
    // for claimable ones.
    EXPECT_FALSE(badge(7));

    const LevelRewardRow& level20 = LevelReward().at(3);
    play("set level 40\nset silver 0");
    EXPECT_TRUE(claimLevelReward(level20));
    // Silver was set back to 0 but the tickets were not: the 4 from before and 2 from this reward
    // make 6.
    play("check silver 38\ncheck pref.raffleTicket 6\ncheck pref.levelReward20 true");
}

TEST_F(RewardCentre, ABadgeOnATabScrolledOutOfSightShowsAtTheEdgeOfTheTabs) {
    // Level 10 has two level rewards waiting; their tab is the seventh, below the tabs in sight.
    play("set level 10\nopen RewardsAllLayer\nwait 0.2");
    ASSERT_TRUE(badge(7));
    EXPECT_TRUE(shown("dotsBelow"));
    EXPECT_FALSE(shown("dotsAbove"));
    play("reveal RewardAllItem#8\nwait 0.5");
    EXPECT_FALSE(shown("dotsBelow"));
    // The first tab is now out of sight above. Its own badge depends on the calendar, so the dot
    // is compared with it and not with a fixed value.
    EXPECT_EQ(shown("dotsAbove"), badge(1));
    // Claimed, the badge goes, and with it the dot at the edge.
    play("reveal RewardAllItem#1\nwait 0.5\nexpect dotsBelow\nreveal RewardAllItem#7\ntap RewardAllItem#7\nwait 0.2");
    // The list goes back to the top after the claims, so that the seventh tab is below the edge
    // again. Otherwise the dot would be missing merely because the tab is in sight.
    play("tap LevelRewardItemNode#1/lingqu\ntap LevelRewardItemNode#2/lingqu\nreveal RewardAllItem#1\nwait 0.5");
    EXPECT_FALSE(badge(7));
    EXPECT_FALSE(shown("dotsBelow"));
}

TEST_F(RewardCentre, AChapterCountsOnlyWhenItsLastLevelIsWonOnTheFirstDifficulty) {
    // Three stars on difficulty 2 do not count for the first chapter, while a single star on
    // difficulty 1 is enough for the second.
    db().level(12).setStar(2, 3);
    db().level(66).setStar(1, 1);
    play("set silver 0");
    EXPECT_FALSE(claimChapterReward(ChaptersReward().at(0)));
    EXPECT_TRUE(claimChapterReward(ChaptersReward().at(1)));
    play("check silver 200\ncheck pref.chantersReward2 true");
    // Set before the centre opens, so that the page finds the first chapter won. Its 50 silver
    // then brings the 200 from above to 250.
    db().level(12).setStar(1, 2);
    openOn(8);
    EXPECT_TRUE(badge(8));
    play("tap ChaptersRewardItemNode#1/lingqu\ncheck silver 250");
    EXPECT_FALSE(badge(8));
}

TEST_F(RewardCentre, TheFirstRechargeRewardIsClaimedOnce) {
    // The flag is 1 once a recharge has been paid and 2 once its reward is claimed, so the second
    // tap finds nothing to give.
    play("set pref.FirstPayNodeFlag 1\nset coins 0\nset silver 0");
    db().setEquipState("ZB006");
    openOn(2);
    play("tap FirstPayNode/lingqu\ntap FirstPayNode/lingqu");
    play("check coins 20000\ncheck silver 100\ncheck pref.raffleTicket 10\ncheck pref.FirstPayNodeFlag 2");
    EXPECT_FALSE(badge(2));
}

TEST_F(RewardCentre, BeforeAnyPurchaseTheFirstRechargePageSendsThePlayerToTheShop) {
    // The mode decides where the button leads: here to the shop, while the phone test below uses
    // mode 2 and gets a payment request from the same button.
    setShortageMode(1);
    openOn(2);
    play("tap FirstPayNode/lingqu\nexpect StoreLayer\nexpect-no RewardsAllLayer");
}

TEST_F(RewardCentre, TheDailySurpriseIsGreyOnceBought) {
    play("set pref.DaySurpriseNode true");
    openOn(5);
    play("tap DaySurpriseNode/lijigoumai\nexpect-no Dialog");
    EXPECT_EQ(playtest::findTarget("DaySurpriseNode/lijigoumai")->color(), kDisabledTint);
}

TEST_F(RewardCentre, TheDailySurpriseAsksEvenWhereTheBagsOpenTheShop) {
    setShortageMode(1);
    openOn(5);
    // The daily surprise asks in a dialog even in mode 1, and the dialog is closed before the next
    // tab is tapped. The lucky bag then opens the shop with the centre still in the scene, unlike
    // the first recharge page, which removes it.
    play("tap DaySurpriseNode/lijigoumai\nexpect \"是否花费1元购买每日惊喜\"\ntap closeSprite");
    play("reveal RewardAllItem#3\ntap RewardAllItem#3\nwait 0.2\ntap BigLuckyNode/lijigoumai\nexpect "
         "StoreLayer\nexpect RewardsAllLayer");
}

class RewardCentreOnAPhone : public RewardCentre {
protected:
    RewardCentreOnAPhone()
        : RewardCentre({.platform = "store", .phone = std::make_shared<test::ScriptedPhone>(System::Android)}) {}

    test::ScriptedPhone& phone() { return static_cast<test::ScriptedPhone&>(*session.options().phone); }
};

TEST_F(RewardCentreOnAPhone, PurchasesAskThePlatformForTheirProducts) {
    setShortageMode(2);
    prefs().setInteger("off_key_5", 2);
    // setShortageMode has loaded the switches already, but before off_key_5 was written, so they
    // are loaded once more.
    app().reloadSwitches();
    openOn(2);
    play("tap FirstPayNode/lingqu\nexpect-no RewardsAllLayer");
    // The first request closed the centre, so this opens a new one. Request 1 therefore belongs to
    // a centre that is gone, and request 2 to the one closed below.
    openOn(4);
    play("tap SmallLuckyNode/lijigoumai");
    EXPECT_THAT(phone().transcript(), ElementsAre("AppActivity.pay(III)V price=30 callback payCallback",
                                                  "AppActivity.pay(III)V price=14 callback payCallback"));

    // A failure grants nothing, and an answer to a centre that has gone still grants.
    play("set coins 0\ntap close");
    phone().answer(2, "callback", "fail");
    session.frame();
    play("check coins 0");
    // No "callback" result comes with this answer, so the grant hangs on payCallback. The number
    // after the dash matches the price of request 1, 30.
    phone().answer(1, "payCallback", "1-30");
    session.frame();
    play("check silver 1050\ncheck pref.FirstPayNodeFlag 1");
}

} // namespace
} // namespace tarnvale
