/*
 * Plays the screens for setting and composing gems and checks the bag, the purse and the battle
 * values afterwards. The fixture gives a known purse and a worn helmet, ZB002, whose socket the
 * setting tests use; a test that needs nothing worn takes it off. Tiles are addressed by their
 * place in the bag, so tests keep few gems in it and clear them between cases. The grid plan and
 * the text of a count are checked by plain calls, without a screen.
 */
#include "app/objects/gear/GemitemLayer.h"
#include "native/battle/BattleNode.h"
#include "native/tables/Tables.h"
#include "support/game/GameTest.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

using testing::HasSubstr;

class Gems : public test::GameTest {
protected:
    // The helmet has to be owned and worn before a gem screen opens, or there is no socket to drag
    // a gem to.
    Gems() {
        startOnEmptyScene();
        play("set silver 100\nset coins 5000\nset level 20");
        db().setEquipState("ZB002");
        player().setEquipId("ZB002");
    }

    static Amount held(std::string_view id) { return db().getGemData(id)->getNum(); }
};

TEST_F(Gems, TheGridHasRoomForMoreRowsOnlyBeyondSixteenGems) {
    const Size view{400, 400};
    // Four gems stand in a row, and sixteen fill the view of 400. Beyond that one row more than
    // needed is added: 17 gems need five rows and get 4 + 2, 42 need eleven and get 4 + 8.
    for (const auto& [gems, extra] : {std::pair{0, 0}, {16, 0}, {17, 2}, {20, 2}, {21, 3}, {42, 8}}) {
        const GemGridPlan plan = planGemGrid(view, gems);
        EXPECT_EQ(plan.extraRows, extra) << gems;
        EXPECT_FLOAT_EQ(plan.content.height, 400 + 100 * float(extra)) << gems;
    }
    // Places count from 1 and heights from the bottom. The content is 600 high, six rows of 100,
    // so the first row lies at 600 - 97 = 503. The seventeenth gem opens the fifth row, whose top
    // is at 200, and lies at 103.
    const GemGridPlan plan = planGemGrid(view, 17);
    EXPECT_EQ(plan.place(1), Vec2(7, 600 - 90 - 7));
    EXPECT_EQ(plan.place(4), Vec2(307, 600 - 90 - 7));
    EXPECT_EQ(plan.place(17), Vec2(7, 600 * 2 / 6.f - 90 - 7));
}

TEST_F(Gems, ATileHasARedDotWhenFourOfALowGemAreThereToBeComposed) {
    // The rows mark both limits: three copies give no dot and four do, and BS01003 can have one
    // while BS01004 cannot, however many are held.
    const struct {
        const char* gem;
        int held;
        bool dot;
    } cases[] = {{"BS01001", 3, false}, {"BS01001", 4, true},  {"BS01003", 9, true},
                 {"BS01004", 4, false}, {"BS01005", 9, false}, {"BS09001", 6, false}};
    for (const auto& each : cases) {
        play(fmt::format("set gem.{} {}\nopen GemSettingLayer", each.gem, each.held));
        EXPECT_EQ(shown("GemitemLayer#1/reddot"), each.dot) << each.gem << " " << each.held;
        // Emptied again, so that the next case's gem is the first tile.
        play(fmt::format("set gem.{} 0", each.gem));
        Director::current().replaceScene(create<Scene>());
        play("wait 0.1");
    }
}

TEST_F(Gems, SettingAGemCostsByItsLevelAndReplacesTheOneInTheSocket) {
    // The cases share one purse and run in order: 5000 coins less 500 leave 4500, less 3500 leave
    // 1000, and the third takes 10 of the 100 silver instead. Only the payment in silver is
    // reported.
    const struct {
        const char* gem;
        const char* question;
        const char* afterwards;
        bool reported;
    } cases[] = {
        {"BS03001", "是否要花费500铜钱镶嵌宝石?", "check coins 4500\ncheck silver 100", false},
        {"BS03003", "是否要花费3500铜钱镶嵌宝石?", "check coins 1000\ncheck silver 100", false},
        {"BS03004", "是否要花费10元宝镶嵌宝石?", "check coins 1000\ncheck silver 90", true},
    };
    for (const auto& each : cases) {
        play(fmt::format("set gem.{} 1\nopen GemSettingLayer\ndrag GemitemLayer#1 holeSprite", each.gem));
        play(fmt::format("expect Dialog \"{}\"\ntap okSprite\n{}", each.question, each.afterwards));
        EXPECT_EQ(db().getEquip("ZB002").getMetagemsId(), each.gem);
        EXPECT_EQ(held(each.gem), 0) << "the old gem is gone, the new one used";
        EXPECT_EQ(reports().find(fmt::format("in equip {}", each.gem)) != std::string::npos, each.reported);
    }
    // A gem replaced in the socket is lost and does not return to the bag.
    EXPECT_EQ(held("BS03001") + held("BS03003"), 0);
}

TEST_F(Gems, WithoutTheMoneyNothingIsSetAndWithoutAPieceNothingIsAsked) {
    play("set coins 1999\nset gem.BS01002 1\nopen GemSettingLayer\ndrag GemitemLayer#1 holeSprite\ntap okSprite");
    play("expect Dialog \"你的铜钱不够了\"\ntap okSprite\ncheck coins 1999\ncheck gem.BS01002 1");
    EXPECT_EQ(db().getEquip("ZB002").getMetagemsId(), "");

    player().removeEquipId("ZB002");
    // The open screen was built with the helmet on, so it is dropped and opened anew without it.
    Director::current().replaceScene(create<Scene>());
    play("wait 0.1\nopen GemSettingLayer\nexpect-no lifetext\ndrag GemitemLayer#1 holeSprite\nexpect Dialog "
         "\"没有选择任何装备\"");
}

TEST_F(Gems, TakingAGemOutCostsTenSilverOrShowsThatItIsShort) {
    // Put straight into the socket, so no money has been spent before the removal is tried with
    // one silver too few.
    db().getEquip("ZB002").setMetagemsId("BS05005");
    play("set silver 9\nopen GemSettingLayer\ntap holeSprite\ntap okSprite\nexpect \"元宝不够,请充值\"");
    EXPECT_EQ(db().getEquip("ZB002").getMetagemsId(), "BS05005");
    // Ten silver are just enough, and a gem taken out goes back to the bag, unlike one that is
    // replaced.
    play("set silver 10\ntap holeSprite\ntap okSprite\ncheck silver 0\ncheck gem.BS05005 1\nexpect-no "
         "holeSprite/gemSprite");
    EXPECT_EQ(db().getEquip("ZB002").getMetagemsId(), "");
    EXPECT_THAT(reports(), HasSubstr("remove BS05005"));
}

TEST_F(Gems, AGemSetFightsInTheNextBattleAndAfterARestart) {
    // The helmet is already worn here, so this life includes its plain share.
    const int bare = BattleNode::playersLoadout().hero.life;
    const int plain = db().getEquip("ZB002").getLife();
    play("set gem.BS01003 1\nopen GemSettingLayer\ndrag GemitemLayer#1 holeSprite\ntap okSprite\nrestart");
    const Stats withGem = equipStats(Tables::current().equipment.at("ZB002"), db().getEquip("ZB002").getLevel(),
                                     &Tables::current().gems.at("BS01003"));
    EXPECT_GT(withGem.life, plain);
    // The plain share is exchanged for the one with the gem: if the hero had 500 with a helmet of
    // 40, and the gem made it 60, he would now have 520.
    EXPECT_EQ(BattleNode::playersLoadout().hero.life, bare - plain + withGem.life);
}

TEST_F(Gems, ComposingTakesOneFromEachCircleAndTheRarestIsCountedTwice) {
    play("set coins 100000\nset gem.BS09001 1\nset gem.BS08004 2\nopen GemCompLayer");
    // Two different gems are enough for this recipe. It costs 30000 of the 100000 coins and uses
    // one copy of each, so one BS08004 is left.
    play("tap GemitemLayer#1\ntap GemitemLayer#2\nexpect resultExpenseText \"30000\"\ntap compButton");
    play("check coins 70000\ncheck gem.BS09001 0\ncheck gem.BS08004 1\ncheck gem.BS10001 1\nwait 4");
    // Two tiles remain, for the leftover BS08004 and the new BS10001; the BS09001 is used up.
    play("expect GemitemLayer#2/numText \"1\"\nexpect-no GemitemLayer#3");
    // One composition was made, but a gem this rare adds two to the task.
    EXPECT_EQ(DCupTaskManager::getInstance().count(TaskPeriod::Ever, TaskEvent::GemComposed), 2);

    // Not enough coins: the shop is offered and nothing is used.
    play("set coins 10\nset gem.BS04001 3\nopen GemCompLayer\ntap GemitemLayer#1\ntap GemitemLayer#1\ntap "
         "GemitemLayer#1");
    play("tap compButton\nexpect Dialog \"当前余额不足，前往商城购买\"\ncheck gem.BS04001 3\ncheck coins 10");
}

TEST_F(Gems, ACircleTakesOnlyACopyThatIsLeftAndTheFourthTapDoesNothing) {
    // Both copies are already in circles at the third tap, so the third circle stays empty and
    // there is no result.
    play("set gem.BS06001 2\nopen GemCompLayer\ntap GemitemLayer#1\ntap GemitemLayer#1\ntap GemitemLayer#1");
    play("expect citembg1/gemView1\nexpect citembg2/gemView2\nexpect-no citembg3/gemView3\nexpect-no resultGemView");
    // With more copies the next tap fills the last circle; the one after it is the fourth gem and
    // finds no room.
    play("set gem.BS06001 5\ntap GemitemLayer#1\ntap GemitemLayer#1\nexpect citembg3/gemView3\nexpect resultGemView");
    // Emptying a circle takes the result away, and the next tap fills the gap and brings it back.
    play("tap citembg2\nexpect-no resultGemView\ntap GemitemLayer#1\nexpect resultGemText \"切割钻石\"");
}

TEST_F(Gems, TheRulesTellTheRecipesAsTheyAre) {
    play("open GemCompLayer\ntap compositeButton");
    const std::string rules = runningScene().require<Label>("rules")->text();
    for (const GemRow& gem : Tables::current().gems) {
        if (gem.recipe.empty())
            continue;
        // The two kinds of heart are made from named gems, so the rules must give their price and
        // the name of each part.
        if (gem.type == GemType::AnimalHeart || gem.type == GemType::SpiritHeart) {
            EXPECT_THAT(rules, HasSubstr(fmt::format("花费{}铜钱合成{}", gem.expense, gem.name)));
            for (const std::string& part : gem.recipe)
                EXPECT_THAT(rules, HasSubstr(Tables::current().gems.at(part).name)) << gem.id;
        } else {
            EXPECT_THAT(gem.recipe, testing::Each(gem.recipe.front())) << "three of one gem";
            // Six bytes are the first two Chinese characters of a name, as 切割 from 切割钻石.
            EXPECT_THAT(rules, HasSubstr(fmt::format("{}{}铜钱", gem.name.substr(0, 6), gem.expense))) << gem.id;
        }
    }
}

TEST(GemCount, ALargeCountIsToldInWanToOnePlace) {
    // The part past one decimal is cut, not rounded: 99999 is 9.9万 and not 10万. A count below
    // 10000 is written out, and a zero after the point is left off.
    for (const auto& [count, text] :
         {std::pair<Amount, const char*>{0, "0"}, {9999, "9999"}, {10000, "1万"}, {99999, "9.9万"}, {123456, "12.3万"}})
        EXPECT_EQ(gemCountText(count), text) << count;
}

TEST_F(Gems, AnEmptyBagOrNothingWornIsSaidInWords) {
    for (const char* screen : {"GemSettingLayer", "GemCompLayer"}) {
        SCOPED_TRACE(screen);
        play(fmt::format("open {}\nexpect noGemText\nexpect-no listScrollBarbg", screen));
        // The screen is opened afresh after the bag has changed, once for the empty bag and once
        // for the full one.
        Director::current().replaceScene(create<Scene>());
        play(fmt::format("wait 0.1\nset gem.BS01001 99999\nopen {}\nexpect-no noGemText\nexpect listScrollBarbg",
                         screen));
        // Emptied again because the second screen's turn begins with an empty bag.
        play("expect GemitemLayer#1/numText 9.9万\nset gem.BS01001 0");
        Director::current().replaceScene(create<Scene>());
        play("wait 0.1");
    }
    play("open GemSettingLayer\nexpect-no noEquipText\nexpect lifetext");
    // The hint and the life text exclude each other: taking the helmet off swaps one for the other
    // when the screen is opened again.
    player().removeEquipId("ZB002");
    Director::current().replaceScene(create<Scene>());
    play("wait 0.1\nopen GemSettingLayer\nexpect noEquipText\nexpect-no lifetext");
}

} // namespace
} // namespace tarnvale
