/*
 * Plays short dialogues on an empty scene and checks what is drawn, how long a line lasts and how
 * its end is announced. Lines built by say, pull or phone go to open, which puts a StoryLayer and
 * a listening Controller on the running scene. Play scripts then move time and touches, while the
 * page reports through observer events. The controller's list of ended tasks is the record that
 * isOver and the matchers read. The last test needs no page: it runs the dialogues of the game
 * tables through the text splitter alone.
 */
#include "app/layers/battle/StoryLayer.h"
#include "app/common/StringObject.h"
#include "app/configs/GameTables.h"
#include "engine/system/Utf8.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

/// Stands where the battle's controller does: it hears how the dialogue ends.
struct Controller : Node, ObserverLayer {
    // Events other than endStory are dropped. The payload has to hold a std::string, or any_cast
    // throws. A list is kept rather than a flag, so an end told twice shows as two entries.
    void ListenEvent(Observer id, const std::any& payload) override {
        if (id == Observer::endStory)
            ended.push_back(std::any_cast<std::string>(payload));
    }
    std::vector<std::string> ended;
};

// percent places the speaker across the screen: 20 puts the figure at width * 0.2. limitTime is in
// seconds.
StoryLine say(std::string npcId, float percent, std::string talk, float limitTime = 1.5f) {
    return {.npcId = std::move(npcId), .talk = std::move(talk), .limitTime = limitTime, .percent = percent};
}

// An emote carries a number instead of words; number 5 is drawn as story_express5.png.
StoryLine pull(std::string npcId, float percent, int emote, float limitTime = 1.5f) {
    return {.npcId = std::move(npcId), .expressId = emote, .limitTime = limitTime, .percent = percent};
}

StoryLine phone(std::string talk) {
    return {.npcId = "GWWL", .talk = std::move(talk), .isiPhone = true, .limitTime = 1.5f};
}

class StoryLayerTest : public test::GameTest {
protected:
    void SetUp() override { startOnEmptyScene(); }

    // The observer is added before the first frame runs, so an end told as early as that frame
    // still reaches the controller. A second call in one test brings a fresh controller, and
    // isOver starts from false again.
    void open(std::vector<StoryLine> lines) {
        controller = runningScene().add<Controller>();
        page = runningScene().addChild(create<StoryLayer>(StoryCue{"RW001001"}, Table(std::move(lines))), 1001);
        page->addObserver(controller);
        session.frame();
    }

    bool isOver() const { return !controller->ended.empty(); }
    // Looked up anew on each call, so it gives the bubble on the stage now and not one held from
    // an earlier line.
    static Handle<Sprite> bubble() { return Handle<Node>(playtest::findTarget("talkIcon")).as<Sprite>(); }
    static float width() { return visibleSize().width; }

    Handle<Controller> controller;
    Handle<StoryLayer> page;
};

TEST_F(StoryLayerTest, TheEndIsToldOnceWithTheTaskAndThePageGoes) {
    open({say("hero", 30, "甲", 0.5f), say("GW034", 70, "乙", 0.5f)});
    // The last second passes after the page has gone, to give a second end the time to arrive and
    // break the one-element match.
    play("expect \"甲\"\nuntil \"乙\" 1\nuntil-no StoryLayer 1\nwait 1");
    EXPECT_THAT(controller->ended, testing::ElementsAre("RW001001"));
    EXPECT_FALSE(shown("Skeleton"));
}

TEST_F(StoryLayerTest, APageWithoutLinesEndsAtOnceAndFreesTheBattle) {
    open({});
    play("wait 0.1\nexpect-no StoryLayer");
    EXPECT_THAT(controller->ended, testing::ElementsAre("RW001001"));
}

TEST_F(StoryLayerTest, AHurryThatIsNotAPairOfNumbersIsIgnored) {
    open({say("hero", 30, "一二三四五六七八九十百千", 0.5f), say("GW034", 70, "乙")});
    // The payload is a single int. The first line has to type twelve characters and then wait 0.5
    // s, so the second can't be up after half a second unless the event hurried it.
    page->sendEvent(Observer::storyAccelerate, 2000);
    play("wait 0.5\nexpect-no \"乙\"\nuntil \"乙\" 1");
}

// An emote waits as long as the line before it, and the first line waits its own time.
TEST_F(StoryLayerTest, AnEmoteWaitsTheTimeOfTheLineBeforeIt) {
    const struct {
        std::vector<StoryLine> lines;
        float lasts;
    } cases[] = {
        {{pull("hero", 30, 5, 1)}, 1},
        {{say("hero", 30, "甲", 2), pull("hero", 30, 5, 1)}, 2},
    };
    for (const auto& [lines, lasts] : cases) {
        open(lines);
        play("until story_express5.png 3");
        // Time counts from the moment the emote appears, with a margin of 0.1 s on either side:
        // for lasts = 2 it is still up at 1.9 s and the dialogue is over at 2.1 s.
        play(fmt::format("wait {}\nexpect story_express5.png", lasts - 0.1f));
        EXPECT_FALSE(isOver());
        play("wait 0.2");
        EXPECT_TRUE(isOver()) << lasts;
    }
}

TEST_F(StoryLayerTest, AnEmoteHasItsOwnBubbleBelowTheUsualAndACounterfeitMirror) {
    open({pull("hero", 30, 4), pull("GW034", 70, 5)});
    EXPECT_EQ(bubble()->content().picture, "story_eIcon.png");
    const auto icon = Handle<Node>(playtest::findTarget("story_express4.png")).as<Sprite>();
    EXPECT_TRUE(icon->isFlippedX());
    // The hero at 30 has his emote flipped and right of the bubble's position; the speaker at 70
    // has his left of it.
    EXPECT_GT(icon->screenPosition().x, bubble()->screenPosition().x);
    play("until story_express5.png 2");
    EXPECT_LT(playtest::findTarget("story_express5.png")->screenPosition().x, bubble()->screenPosition().x);
}

TEST_F(StoryLayerTest, ASpokenLineWithoutWordsShowsItsSpeakerAndWaits) {
    // Empty words don't make the line an emote: it keeps talkIcon.png and its own wait of 1 s, so
    // it is up at 0.9 s and over by 1.1 s.
    open({say("GW034", 20, "", 1)});
    EXPECT_EQ(bubble()->content().picture, "talkIcon.png");
    EXPECT_TRUE(shown("Skeleton"));
    play("wait 0.9");
    EXPECT_FALSE(isOver());
    play("wait 0.2");
    EXPECT_TRUE(isOver());
}

TEST_F(StoryLayerTest, FastForwardHurriesEveryLineButSkipsNone) {
    // Twelve characters fill a row, so this speech is exactly two rows, and the 寅 added to the
    // last line falls alone on a third. Seeing 寅 therefore means that all the rows before it were
    // reached.
    const std::string speech = "一二三四五六七八九十百千甲乙丙丁戊己庚辛壬癸子丑";
    open({say("hero", 30, speech, 3), say("GW034", 70, "次", 3), say("hero", 30, speech + "寅", 3)});
    play("wait 0.2\ntap accelerate");
    // The second row stands complete straight after the tap, without being typed.
    EXPECT_EQ(playtest::findTarget("ClipTextObj#2/Label")->content().text, "甲乙丙丁戊己庚辛壬癸子丑");
    // Typed out at the usual speed, the first line alone would take more than a second, and each wait three.
    play("until \"次\" 0.4\nuntil \"寅\" 0.4");
    EXPECT_FALSE(isOver());
    play("wait 0.4");
    EXPECT_TRUE(isOver());
}

TEST_F(StoryLayerTest, ASpeakerStaysWhereHeFirstStoodAndTheBubbleFollowsTheLine) {
    open({say("GW034", 20, "甲", 0.2f), say("GW034", 60, "乙")});
    play("until \"乙\" 1");
    const Node* figure = playtest::findTarget("Skeleton");
    EXPECT_FLOAT_EQ(figure->position().x, width() * 0.2f);
    EXPECT_FLOAT_EQ(figure->scale().x, 1);
    EXPECT_TRUE(bubble()->isFlippedX());
    // Past the middle the bubble is flipped and set half its width left of the line's percent. On
    // a screen 1000 wide, a bubble 200 wide at 60 stands at 600 - 100 = 500.
    EXPECT_FLOAT_EQ(bubble()->position().x, width() * 0.6f - bubble()->contentSize().width / 2);
}

// The 武灵's id is shorter than a unit's, and his silhouette is still his.
TEST_F(StoryLayerTest, ASilhouetteAtTheMiddleFacesLeftAndItsBubbleOpensRight) {
    // 50 is the edge case of both rules: the figure is already turned, while the bubble is not yet
    // flipped as it is at 60.
    open({say("GWWL_Shadow", 50, "甲")});
    const Node* figure = playtest::findTarget("Skeleton");
    EXPECT_FLOAT_EQ(figure->scale().x, -1);
    EXPECT_EQ(figure->color(), kBlack);
    EXPECT_FALSE(bubble()->isFlippedX());
    EXPECT_GT(bubble()->position().x, figure->position().x);
}

// The phone's text lies on its card whether the bubble has moved away first or not. The speakers are hidden meanwhile.
TEST_F(StoryLayerTest, APhoneLineIsWrittenOnThePhoneWhereverTheBubbleWent) {
    for (const auto& lines : {std::vector{phone("甲")}, std::vector{say("hero", 85, "乙", 0.2f), phone("甲")}}) {
        open(lines);
        play("until \"甲\" 2");
        const Node* text = playtest::findTarget("\"甲\"");
        const Node* card = playtest::findTarget("iphoneNode/phone");
        EXPECT_NEAR(text->screenPosition().x, width() / 2 - 10, 20);
        EXPECT_NEAR(text->screenPosition().y, card->screenPosition().y + 40, 20);
        EXPECT_FALSE(shown("mainNode"));
        EXPECT_FALSE(shown("Skeleton"));
        // The first page has to be gone before the next round opens another, or the lookups could
        // find the old page's text and card.
        play("until-no StoryLayer 3");
    }
}

TEST_F(StoryLayerTest, NothingBeneathHearsATouchWhileItTalks) {
    int heard = 0;
    const auto beneath = runningScene().add<Node>();
    beneath->setContentSize(visibleSize());
    onTap(beneath, kNoPress, [&] { ++heard; });
    open({say("hero", 30, "甲", 2)});
    // Two taps fall while the page is up, one on the open scene and one on the bubble, and neither
    // may count. The third comes after the 2 s line has ended; it proves that the node beneath was
    // listening at all, so the count is 1 and not 0.
    play("tap 100 100\ntap talkIcon\nwait 2.2\ntap 100 100");
    EXPECT_EQ(heard, 1);
}

// Every line of the game's own dialogues fits its bubble or the phone, and no piece of one begins with a stop.
TEST_F(StoryLayerTest, EveryLineOfTheTalesDialoguesFitsAndBreaksWell) {
    const std::u32string stops = U"，。！？、；：…）」』—";
    for (const auto& [taskId, phases] : tables().GameConfig_Story.tasks()) {
        for (const auto& [phase, lines] : phases) {
            for (const StoryLine& line : lines) {
                if (line.isEmote())
                    continue;
                // A phone line is split at the phone's own width; nullopt leaves the splitter its
                // default.
                auto pieces = StringObject::ConvertStrToList(
                    {line.talk, RollTextController::kFontSize,
                     line.isiPhone ? std::optional(RollTextController::kPhoneWidth) : std::nullopt});
                // The splitter can return empty pieces. They would count as rows, and front() on
                // an empty string further down is undefined.
                std::erase(pieces, "");
                EXPECT_LE(pieces.size(), line.isiPhone ? 4u : 5u) << taskId << ' ' << line.talk;
                // Starts at the second piece: the first begins where the line itself does, so a
                // stop there is not the fault of a break.
                for (std::size_t piece = 1; piece < pieces.size(); ++piece)
                    EXPECT_EQ(stops.find(engine::utf8::decode(pieces[piece]).front()), stops.npos)
                        << taskId << ' ' << line.talk;
            }
        }
    }
}

} // namespace
} // namespace tarnvale
