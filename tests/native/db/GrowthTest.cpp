/*
 * Checks how a player and everything owned grow: experience and levels, equipment with its gems,
 * skill and troop slots, generals, the handbook, level progress and prices. Most tests change an
 * object taken from the database and then read the effect through the player or a list, since a
 * piece, a troop or a general reaches the hero only through what is worn or placed. A few restart
 * the game to see that the choice was kept.
 */
#include "native/db/DPriceData.h"
#include "support/native/NativeTest.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class GrowthTest : public test::NativeTest {
protected:
    // Each test body can use player() at once, because the player exists before it begins.
    GrowthTest() { createPlayer(); }
};

TEST_F(GrowthTest, ANewPlayerOwnsTheFirstOfEachListAndUsesNone) {
    restart();
    EXPECT_EQ(player().getPlayerName(), "阿斗");
    EXPECT_TRUE(db().getEquipList().front()->isOpen() && db().getSkillList().front()->isOpen() &&
                db().getSoldierList().front()->isOpen());
    EXPECT_FALSE(db().getEquip("ZB002").isOpen() || db().getSkill("S002").isOpen() ||
                 db().getSoldier("GW004").isOpen());
    EXPECT_TRUE(player().getEquipsList().empty() && player().getSkillsList().empty() &&
                player().getCorpsList().empty());
    // One open slot for skills and one for troops.
    EXPECT_EQ(player().getSkillGrid() + player().getCorpsGrid(), 2);

    // An odd amount to recognise the first player by: a second creation must change neither the
    // name nor the coins.
    player().setCoins(1);
    db().createPlayerData("冒名者");
    EXPECT_EQ(player().getPlayerName(), "阿斗");
    EXPECT_EQ(player().getCoins(), 1);
}

TEST_F(GrowthTest, ThresholdsFollowExperienceButLevelAndStatsWaitForUpgrade) {
    const Stats before = player().stats();
    const Amount second = player().getMaxExp();
    // One point below the threshold nothing moves. At exactly the threshold it becomes the
    // previous one, and a higher one takes its place.
    player().setExp(second - 1);
    EXPECT_EQ(player().getMaxExp(), second);
    player().setExp(second);
    EXPECT_EQ(player().getPreviousExp(), second);
    EXPECT_GT(player().getMaxExp(), second);
    player().setExp(player().getMaxExp());
    EXPECT_EQ(player().stats(), before);

    // The experience was already enough for the third level, so one call goes from 1 to 3. Until
    // then setExp had left the stats alone.
    player().upgrade();
    EXPECT_EQ(player().getLevel(), 3);
    EXPECT_GT(player().getLife(), before.life);
}

TEST_F(GrowthTest, TheTopLevelIsTheLastLevelUpSeen) {
    const Amount top = Tables::current().hero.levels.row(kMaxHeroLevel).exp;
    player().receive({.exp = top});
    const Amount fullBar = player().getMaxExp();
    // The bar at the last level still ends above the experience that reached it, so there is
    // something left to fill.
    EXPECT_GT(fullBar, top);

    // Past the end of the bar the surplus is dropped: experience stops at fullBar and neither the
    // level nor the threshold moves.
    player().receive({.exp = top});
    EXPECT_EQ(player().getLevel(), kMaxHeroLevel);
    EXPECT_EQ(player().getMaxExp(), fullBar);
    EXPECT_EQ(player().getExp(), fullBar);
}

TEST_F(GrowthTest, VitalityIsTakenWholeOrNotAtAll) {
    player().setVitality(8);
    // The refused charge must take nothing. If it had, the 8 asked for next could no longer be
    // paid.
    EXPECT_EQ(player().costVitality(9), VitalityCharge::Short);
    EXPECT_EQ(player().costVitality(8), VitalityCharge::Paid);
    EXPECT_EQ(player().getVitality(), 0);
}

TEST_F(GrowthTest, WornPiecesTheirLevelsAndGemsReachTheHero) {
    EquipData& sword = db().getEquip("ZB001");
    player().setEquipId("ZB001");
    player().setEquipId("ZB003");
    EXPECT_EQ(player().statsAddition(), player().stats() + sword.stats() + db().getEquip("ZB003").stats());

    const int plain = player().getAttackAddition();
    // Levels beyond the top are cut to kMaxEquipLevel.
    sword.setLevel(99);
    EXPECT_EQ(sword.getLevel(), kMaxEquipLevel);
    const int strengthened = player().getAttackAddition();
    // getOldAttack leaves out the strengthening, so the difference is just what the levels added,
    // and the hero gains exactly that.
    EXPECT_EQ(strengthened - plain, sword.getAttack() - sword.getOldAttack());
    sword.setMetagemsId("BS10001");
    // The gem adds 45 per cent of the sword's strengthened attack: 90 for an attack of 200. The
    // tolerance of 1 allows for rounding.
    EXPECT_NEAR(player().getAttackAddition() - strengthened, sword.getAttack() * 0.45, 1);

    // Takes the place of ZB001 and keeps its position in front of ZB003. The gem stays with the
    // sword that was taken off.
    player().setEquipId("ZB006");
    restart();
    EXPECT_THAT(player().getEquipsList(), ElementsAre("ZB006", "ZB003"));
    EXPECT_EQ(db().getEquip("ZB001").getMetagemsId(), "BS10001");
}

TEST_F(GrowthTest, SlotsHoldEachIdOnceAndNoMoreThanAreOpen) {
    player().setSkillId("S001");
    // Only one slot is open, so the second skill is turned away without pushing out the first.
    player().setSkillId("S002");
    EXPECT_THAT(player().getSkillsList(), ElementsAre("S001"));
    // S001 already has a slot and must not get another, so the newly opened one is left for S003.
    // S004 finds no room although three openings were asked for, so the number of slots has an
    // upper bound.
    for (const char* id : {"S001", "S003", "S004"}) {
        player().openSkillButton();
        player().setSkillId(id);
    }
    EXPECT_THAT(player().getSkillsList(), ElementsAre("S001", "S003"));
    player().removeSkillId("S001");
    player().removeSkillId("S003");
    EXPECT_THAT(player().getSkillsList(), IsEmpty());
}

TEST_F(GrowthTest, MutationRenamesTheTroopInItsSlotAndNeverWeakensIt) {
    player().openCorpsButton();
    player().setCorpsId("GW001");
    player().setCorpsId("GW004");
    SoldierData& rats = db().getSoldier("GW001");
    // This strengthens the troop within its tier. getLevel still answers 1, and the gain shows in
    // the values that include additions.
    rats.setLevel(10);
    EXPECT_EQ(rats.getLevel(), 1);
    EXPECT_GT(rats.getLifeAddition(), rats.getLife());
    const int attack = rats.getAttackAddition();

    rats.advance();
    // Strengthening starts again from 0 in the new tier, yet the attack must not fall below what
    // the strengthened troop had before.
    EXPECT_EQ(rats.getStrengthenNum(), 0);
    EXPECT_GE(rats.getAttackAddition(), attack);
    rats.advance();
    // One step of strengthening makes the next line telling: an advance that worked would set it
    // back to 0, so the 1 that remains shows that nothing happened.
    rats.upgrade();
    rats.advance();
    EXPECT_EQ(rats.getStrengthenNum(), 1) << "there is no fourth tier";
    // GW001 has become GW003 after two advances. The slot follows the new id, and its neighbour
    // keeps its place.
    EXPECT_THAT(player().getCorpsList(), ElementsAre("GW003", "GW004"));
}

TEST_F(GrowthTest, AGeneralStandsInOneQueueAtMost) {
    GreatSoldierData& lvbu = *db().getGreatSoldier("GW026");
    GreatSoldierData& lvwen = *db().getGreatSoldier("GW055");
    lvbu.setOpen(GeneralState::Placed, Queue::First);
    lvwen.setOpen(GeneralState::Placed, Queue::Second);
    EXPECT_EQ(player().getGreatSoldier(), "GW026");
    // getGreatSoldier answers for the deployed queue, so switching queues changes the general
    // without moving anyone.
    player().deploy(Queue::Second);
    EXPECT_EQ(player().getGreatSoldier(), "GW055");

    // Moving to the second queue empties the first and sends the general who stood there back to
    // merely owned.
    lvbu.setOpen(GeneralState::Placed, Queue::Second);
    EXPECT_EQ(player().getGreatSoldier1(), "");
    EXPECT_EQ(lvwen.isOpen(), GeneralState::Owned);
    // He stands in the second queue, but the call names the first. Taking him out has to go by
    // where he is.
    lvbu.setOpen(GeneralState::Owned, Queue::First);
    EXPECT_EQ(player().getGreatSoldier2(), "");
    // GW001 is a troop, and asking for it among the generals gives null.
    EXPECT_EQ(db().getGreatSoldier("GW001"), nullptr);
}

TEST_F(GrowthTest, GemsComposeInAnyOrder) {
    const auto result = [](const char* first, const char* second, const char* third) {
        const GemData* gem = db().getGemCompResult(first, second, third);
        return gem ? gem->getId() : "nothing";
    };
    // Three equal gems give the next grade of their kind.
    EXPECT_EQ(result("BS02001", "BS02001", "BS02001"), "BS02002");
    // Three different kinds of the same grade also combine, and their order does not matter.
    EXPECT_EQ(result("BS07003", "BS04003", "BS05003"), "BS09001");
    EXPECT_EQ(result("BS09001", "", "BS08004"), "BS10001");
    EXPECT_EQ(result("BS02001", "BS02001", ""), "nothing");
    // The fifth grade is the last, so there is nothing for three of them to become.
    EXPECT_EQ(result("BS02005", "BS02005", "BS02005"), "nothing");
    EXPECT_EQ(result("", "", ""), "nothing");
}

TEST_F(GrowthTest, TheBagListsOnlyGemsThatAreHeld) {
    GemData& ruby = *db().getGemData("BS01001");
    GemData& topaz = *db().getGemData("BS02001");
    // Setting a number is enough to list a gem. WP001 is counted in the same way, but it is no gem
    // and must stay out of the bag.
    db().setGemNumAdd("BS02001", 3);
    db().setGemNumAdd("WP001", 1);
    db().addGemToList(ruby);
    // Topaz is already held, so adding it must neither list it twice nor change its number, which
    // is still 3 at the end.
    db().addGemToList(topaz);
    EXPECT_THAT(db().getGemList(), ElementsAre(&ruby, &topaz));
    db().removeGemToList(ruby);
    EXPECT_THAT(db().getGemList(), ElementsAre(&topaz));
    EXPECT_EQ(topaz.getNum(), 3);
    EXPECT_EQ(db().getGemData(""), nullptr);
}

TEST_F(GrowthTest, TheHandbookKnowsWhatIsMetAndWhatIsOwned) {
    // Advancing records the new form GW002 as owned, next to GW001, which the player had from the
    // start.
    db().getSoldier("GW001").advance();
    db().getGreatSoldier("GW030")->setOpen(GeneralState::Owned);
    db().saveIllustrate("GW005", Illustrate::Owned);
    // Seeing something already owned must not lower its entry. GWWL and GW022 are seen too, but
    // have no place in the handbook.
    for (const char* met : {"GW001", "GW005", "GW026", "GWWL", "GW022"})
        db().saveIllustrate(met, Illustrate::Seen);

    using enum Illustrate;
    EXPECT_THAT(db().getIllustrate(), ElementsAre(Pair("GW001", Owned), Pair("GW002", Owned), Pair("GW005", Owned),
                                                  Pair("GW026", Seen), Pair("GW030", Owned)));
}

TEST_F(GrowthTest, LevelsKeepEachDifficultyApart) {
    LevelsSetting& level = *db().getLevelsSettingById("GKA081");
    // Finishing with no stars still completes the level at that difficulty, so completion cannot
    // be read from the star count.
    level.setStar(2, 0);
    EXPECT_TRUE(level.isComplete(2));
    EXPECT_FALSE(level.isComplete(1));
    EXPECT_EQ(level.getStar(1), 0);
    EXPECT_THROW(level.getStar(0), std::out_of_range);
    // Ids have to match in full: numbers outside the range, too few digits or trailing characters
    // all give null.
    for (const char* id : {"GKA000", "GKA082", "GKA1", "GKA001x", ""})
        EXPECT_EQ(db().getLevelsSettingById(id), nullptr) << id;
}

TEST_F(GrowthTest, ALevelsTexturesAreThoseOfItsFigures) {
    // Stands in for the level's real figures. Three different ids, one of them repeated, give two
    // paths, so figures that share a texture list it once.
    db().setLevelUnits([](std::string_view) { return std::vector<std::string>{"GW002", "GW022", "GWWL", "GW002"}; });
    EXPECT_THAT(player().getLevelsMonsterResPath("GKA002"), ElementsAre("resources/armatures/phone/soldier/laoshu_lv2",
                                                                        "resources/armatures/phone/soldier/wuling"));
    // There is no such level, so the result is empty although the function above would name
    // figures for it.
    EXPECT_THAT(player().getLevelsMonsterResPath("GKA082"), IsEmpty());
}

TEST_F(GrowthTest, PricesAreThoseOfTheNextStepAndCanBeAskedAtTheTop) {
    EXPECT_EQ(DPriceData::soldierUpgrade(0, 2), (Price{Currency::Coins, 1500}));
    // At the top there is no next step, and the answer is the price of the last one. A caller can
    // therefore ask without checking the level first.
    EXPECT_EQ(DPriceData::soldierUpgrade(kMaxStrengthen, 3), DPriceData::soldierUpgrade(kMaxStrengthen - 1, 3));
    EXPECT_EQ(DPriceData::equipStrengthen(kMaxEquipLevel), DPriceData::equipStrengthen(kMaxEquipLevel - 1));
    EXPECT_EQ(DPriceData::soldierVariation(2), (Price{Currency::Silver, 90}));
    EXPECT_EQ(DPriceData::greatSoldierUpdatePrice(3, 10).amount, 3300);
    EXPECT_EQ(DPriceData::greatSoldierUpdatePrice(5, 39).amount, 36000);
    EXPECT_EQ(DPriceData::greatSoldierStepPrice(5, 3), 6);
}

} // namespace
} // namespace tarnvale
