/*
 * Plays short made-up conversations and checks their timing, the naming of the player and the
 * effects a part can carry. start() puts a talk with the given parts on stage, and the scripts
 * then bound each moment from both sides: what mustn't show yet, and by when the next text must.
 * The chase test calls the login layer directly, and the word filter is tested as a plain
 * function.
 */
#include "app/objects/opening/OpeningTalk.h"

#include "app/layers/opening/LoginTalkLayer.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

// 24 characters, long enough that a tap can arrive while they are still being printed.
const std::string kLongSpeech = "一二三四五六七八九十百千甲乙丙丁戊己庚辛壬癸子丑";

LoginTalkPart say(std::string text) {
    return {.descript = std::move(text), .percent = 40};
}

class OpeningTalkTest : public test::GameTest {
protected:
    // Puts the parts into a single entry for one speaker. The frame at the end lets the scene
    // change take effect before a test looks for nodes.
    void start(std::vector<LoginTalkPart> parts, std::string speaker = "hero") {
        const LoginTalkEntry entry{std::move(speaker), Table(std::move(parts))};
        Director::current().replaceSceneWith(create<OpeningTalk>(Table(std::vector{entry})));
        session.frame();
    }

    // The second part takes the chosen name in place of %s.
    void startNaming() { start({{.descript = kLongSpeech, .percent = 40, .popEdit = true}, say("%s来也")}); }

    static std::string typedName() { return runningScene().require<TextField>("editText")->text(); }
};

TEST_F(OpeningTalkTest, ATapEndsAPartAtOnceUnlessItIsOnTheBubble) {
    start({say(kLongSpeech), say("次")});
    play("tap talkBk\nwait 0.2\nexpect-no \"次\"\ntap 100 100\nuntil \"次\" 0.1");
}

TEST_F(OpeningTalkTest, ATapDuringAPauseTakesAwayTheNextPauseOnly) {
    // The first part has an expression but no text. The tap during it doesn't shorten it: 甲 comes
    // after 1.2 to 1.6 seconds. Instead 乙 follows 甲 within 0.2, and 丙 again has to wait at least
    // 1.4.
    start({{.expressId = 5, .percent = 40}, say("甲"), say("乙"), say("丙")});
    play(R"(tap 100 100
            wait 1.2
            expect story_express5.png
            until "甲" 0.4
            expect-no story_express5.png
            until "乙" 0.2
            wait 1.4
            expect "乙"
            until "丙" 0.3)");
}

TEST_F(OpeningTalkTest, TheSpeedButtonHurriesEverythingThatFollows) {
    start({say(kLongSpeech), say(kLongSpeech), say("完")});
    play("tap speedSprite\nuntil \"完\" 0.8");
}

TEST_F(OpeningTalkTest, ATapAfterTheLastPartIsHarmless) {
    start({say("")});
    play("tap 100 100\nuntil LoadingScene 1.6");
}

TEST_F(OpeningTalkTest, TheNamingWaitsForItsTextAndCannotBeSkipped) {
    startNaming();
    std::set<std::string> names;
    // A roll may repeat a name, so four rolls need only give two different ones.
    for (int roll = 0; roll < 4; ++roll) {
        play("tap dice");
        names.insert(typedName());
    }
    EXPECT_GT(names.size(), 1);

    // The first tap on the button comes before the text is out and must do nothing. Taps elsewhere
    // don't skip the part either, so no player exists after 6 seconds.
    play("tap sure\ntap 100 100\nwait 4\ntap 100 100\nwait 2\nexpect editText");
    EXPECT_EQ(db().getPlayerData(), nullptr);

    const std::string name = typedName();
    // Once accepted, the name is fixed: neither another roll nor a second tap may change it.
    play("tap sure\ntap dice\ntap sure");
    EXPECT_EQ(typedName(), name);
    EXPECT_EQ(player().getPlayerName(), name);
    play("until \"" + name + "来也\" 2");
}

TEST_F(OpeningTalkTest, TheNameIsDataOfAtMostEightCharacters) {
    // Exactly eight characters, the last of which takes four bytes in UTF-8. The percent sign,
    // braces, quotes and backslash must come through formatting and saving unchanged; the two
    // characters added later must be cut off.
    const std::string name = "%s{}'\"\\\U0001F984";
    startNaming();
    play("wait 2\ntap editText\nerase 3");
    runningScene().require<TextField>("editText")->insertText(name + "多余");
    play("tap sure\nwait 1.6");
    EXPECT_EQ(playtest::findTarget("ClipTextObj/Label")->content().text, name + "来也");

    play("restart\nuntil GameMainScene");
    EXPECT_EQ(player().getPlayerName(), name);
}

TEST_F(OpeningTalkTest, APartCanSoundChangeTheBackgroundAndShowASilhouette) {
    start({{.audioId = "xiaoqiaocai",
            .changeBk = "loginTalk_farm",
            .descript = "猜",
            .percent = 60,
            .shakeScreen = true}},
          "GW034_Shadow");
    play("expect-sound music/xiaoqiaocai.mp3");
    const auto stage = runningScene().require("MainNode");
    EXPECT_EQ(stage->require("bk")->content().picture, "loginTalk_farm.png");
    EXPECT_EQ(playtest::findTarget("Skeleton")->color(), kBlack);
    play("wait 0.05");
    // The shake pushes the stage left at first, and it must be back at rest 0.2 seconds later.
    EXPECT_LT(stage->position().x, -5);
    play("wait 0.2");
    EXPECT_NEAR(stage->position().x, 0, 0.01);
}

TEST_F(OpeningTalkTest, TheChaseLeadsOnToTheEyeOpening) {
    Handle<Node>(playtest::findTarget("LoginTalkLayer"))
        .as<LoginTalkLayer>()
        ->ListenEvent(Observer::loginLayer_cartoonEnd, {});
    play("tap 500 400\nuntil continue\ntap 500 400\nexpect-no LoginTalkActFourLayer\nexpect LoginTalkActFiveLayer");
}

TEST(SensitiveWordTest, RefusesANameThatHoldsAWordOrIsPartOfOne) {
    // Matching works both ways: a name is refused if it holds a word or lies within one, as 赌 does
    // in 赌博. Words are plain text and case counts, so a.c doesn't match abc and Bad doesn't match
    // bad.
    const std::vector<std::string> words{"赌博", "a.c", "Bad"};
    for (const char* name : {"赌博", "爱赌博的人", "赌", ".", "xBadx"})
        EXPECT_TRUE(SensitiveWord(name, words)) << name;
    for (const char* name : {"赌气", "abc", "bad", "%", "(", "[a-z]"})
        EXPECT_FALSE(SensitiveWord(name, words)) << name;
}

} // namespace
} // namespace tarnvale
