#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// The reduced first package, which leaves some troops and generals to the full one.
struct FirstPackage : test::GameTest {
    FirstPackage() : GameTest({.version = "1.0.3"}) {
        startOnEmptyScene();
        play("set level 20\nset silver 1000");
    }
};

TEST_F(FirstPackage, OnlyTheRatsMutate) {
    play("open CorpsLayerA GW001 GW004");
    play("tap CorpsObjectA#2/corps_object_button4\nexpect Dialog 需要更新最新游戏包来获得英雄\ntap closeSprite");
    EXPECT_EQ(db().getSoldier("GW004").getLevel(), 1);
    play("tap CorpsObjectA#1/corps_object_button4\ntap AberranceLayer/okSprite\ncheck silver 950");
    EXPECT_EQ(db().getSoldier("GW001").getId(), "GW002");
}

TEST_F(FirstPackage, OnlyThreeGeneralsCanBeHadAndTheOthersOfferTheUpdate) {
    play("open GreatSoldierLayer");
    // 吕雯 comes free and first; 吕布 and 貂蝉 can be bought, 马超 cannot.
    play("expect GreatSoldierObject#2/sHandle_0\nexpect GreatSoldierObject#3/sHandle_0\nexpect-no "
         "GreatSoldierObject#4/sHandle_0");
    play("tap GreatSoldierObject#4/name\nexpect Dialog 需要更新最新游戏包来获得英雄\ntap closeSprite");
    play("tap GreatSoldierObject#2/name\nexpect \"技能名称: 天下无双\"");
}

} // namespace
} // namespace tarnvale
