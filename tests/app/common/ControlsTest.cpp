/*
 * Tries touch listeners, observers, dialogs, page turns, lists, moving text, sounds and the hero's
 * look, each on an empty scene. Callbacks add short words to the fixture's heard list, and
 * comparing the whole list checks the order, the number and the absence of calls at once. Scripts
 * press, wait and look up targets; a touch at 100 100 lands on the node that square makes. Their
 * waits bracket the animations, so a changed duration has to be matched there.
 */
#include "app/common/ClipTextObj.h"
#include "app/common/CommonUtil.h"
#include "app/common/Figures.h"
#include "app/common/ScrollTextLayer.h"
#include "app/common/StringObject.h"
#include "app/common/Version.h"
#include "app/common/WidgetEventObj.h"
#include "app/manager/HeroManager.h"
#include "engine/ui/Panel.h"
#include "support/Errors.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// hear has to be set before an event arrives, since calling an empty std::function throws.
struct Listener : Node, ObserverLayer {
    void ListenEvent(Observer id, const std::any&) override { hear(id); }
    std::function<void(Observer)> hear;
};

class Controls : public test::GameTest {
protected:
    Controls() { startOnEmptyScene(); }

    /// 100 square, around (100, 100).
    static Handle<Node> square() {
        // Centred on its position, the square reaches from 50 to 150 on both axes at full scale.
        auto node = runningScene().add<Node>();
        node->setContentSize({100, 100});
        node->setAnchor(kAnchorCentre);
        node->setPosition({100, 100});
        return node;
    }

    // Only the pointer is kept, so the text has to outlive the listener, as a string literal does.
    SingleEventParams::Callback note(const char* what) {
        return [this, what](const Touch&) { heard.emplace_back(what); };
    }

    std::vector<std::string> heard;
};

TEST_F(Controls, APressSwellsANodeAndOnlyAReleaseOnItIsATap) {
    const auto node = square();
    node->setScale(0.8f);
    // A hidden node still gets its touches: the list at the end holds them.
    node->setVisible(false);
    onTap(node, kButtonPress, [&] { heard.emplace_back("tap"); });
    ListenerUtil::addListentrTouchOneByOneOutEnd(*node, {.began = claimTouch, .ended = note("end")}, false);
    // Without a began that claims the touch, ended is not called, so this note must stay out of
    // the list.
    ListenerUtil::addListentrTouchOneByOne(*node, {.ended = note("never claimed")});

    play("press 100 100\nwait 0.1");
    EXPECT_FLOAT_EQ(node->scale().x, 0.8f * 1.06f);
    // The release far away gives "end" but no tap. The node then returns to scale 1, not to 0.8,
    // and that is why 149 hits: at 0.8 the square would stop at 140. 160 lies outside and adds
    // nothing.
    play("release 400 400\nwait 0.1\ntap 149 149\ntap 160 160\nwait 0.1");
    EXPECT_EQ(node->scale().x, 1);
    EXPECT_THAT(heard, ElementsAre("end", "end", "tap"));
}

TEST_F(Controls, ASingleEventReturnsToItsRestingScaleAndMayLetTheTouchThrough) {
    onTap(square(), kNoPress, [&] { heard.emplace_back("beneath"); });
    const auto node = square();
    // With swallowState true the touch goes on to the square beneath. The press and release give
    // "down", "up" and "beneath"; the drag that ends elsewhere gives only "down"; after
    // removeListener the tap gives "beneath" alone.
    WidgetEventObj::registerSingleEvent(
        *node, {.scaleEx = 0.5f, .swallowState = true, .begCall = note("down"), .endCall = note("up")});
    play("press 100 100\nwait 0.1");
    EXPECT_FLOAT_EQ(node->scale().x, 0.6f);
    play("release 100 100\ndrag 100 100 400 400\nwait 0.1");
    EXPECT_EQ(node->scale().x, 0.5f);
    WidgetEventObj::removeListener(node);
    play("tap 100 100");
    EXPECT_THAT(heard, ElementsAre("down", "up", "beneath", "down", "beneath"));
}

TEST_F(Controls, ObserversHearInOrderWithRepliesFirstAndMayDestroyTheSender) {
    auto sender = create<Listener>();
    const auto first = runningScene().add<Listener>(), second = runningScene().add<Listener>();
    auto gone = create<Listener>();
    // The first observer destroys the sender in the middle of its round, then sends an event of
    // its own. The round still has to reach the remaining observers, and the nested event is heard
    // before them, hence "reply" in front.
    first->hear = [&](Observer) {
        sender.reset();
        first->sendEvent(Observer::endStory);
    };
    second->hear = [&](Observer id) { heard.emplace_back(id == Observer::endStory ? "reply" : "event"); };
    first->addObserver(second);
    // second is added twice and hears twice. gone is destroyed before the event and has to be
    // skipped.
    for (const Handle<Listener>& observer : {Handle(gone.get()), first, second, second})
        sender->addObserver(observer);
    gone.reset();
    sender->sendEvent(Observer::delStory);
    EXPECT_THAT(heard, ElementsAre("reply", "event", "event"));
}

TEST_F(Controls, ADialogIsModalAndSoundsByItsAnswer) {
    onTap(square(), kNoPress, [&] { heard.emplace_back("beneath"); });
    // The tap at 100 100 comes while the dialog is up and must not reach the square; "beneath" is
    // missing from the final list for that reason. takeSounds then gives the sounds of this one
    // dialog.
    const auto sounds = [&](std::unique_ptr<Dialog> dialog, const char* button) {
        runningScene().addChild(std::move(dialog));
        play(fmt::format("tap 100 100\ntap {}\nexpect-no Dialog", button));
        return session.takeSounds();
    };
    using namespace CommonUtil;
    // The answer picks the sound: a callback returning true gives AFFIRM, one returning nothing
    // leaves the dialog silent, and closing gives NO.
    EXPECT_THAT(sounds(confirm({"?", [] { return true; }}), "okSprite"), ElementsAre(KSOUND::AFFIRM));
    EXPECT_THAT(sounds(confirm({"?", [] {}}), "okSprite"), IsEmpty());
    EXPECT_THAT(sounds(confirm({"?", {}, [&] { heard.emplace_back("closed"); }}), "closeSprite"),
                ElementsAre(KSOUND::NO));
    EXPECT_THAT(sounds(showSpeed({.okCallback = [] {}}), "plant_yes"), ElementsAre(KSOUND::NO));
    play("open ConfirmLayer3 没有邮件\nexpect content 没有邮件\ntap 100 100\nexpect-no Dialog");
    EXPECT_THAT(heard, ElementsAre("closed"));

    play("set pref.PLANTSPEED 9\nopen PlantSpeedLayer\nexpect currentSpeed 235%\nexpect nextSpeed 259%\nexpect money "
         "200");
}

TEST_F(Controls, ThePackageQuestionEndsTheGameForTheNextStartToUpdate) {
    play("open ConfirmLayer2\ntap okSprite\ncheck pref.forceUpdate true");
    EXPECT_TRUE(session.game().hasEnded());
}

TEST_F(Controls, APageTurnsAwayAndBackAndItsCoverGoes) {
    const auto page = square();
    CommonUtil::pageNextAnim(
        runningScene(), *page, [&] { heard.emplace_back("forward"); }, Book::Frontier);
    // The turn takes between 1.5 and 1.6 s. Until it ends the cover is up, the page stays visible
    // and the callback has not run.
    play("wait 1.5\nexpect map_inl5.png");
    EXPECT_TRUE(page->isVisible() && heard.empty());
    play("wait 0.1\nexpect-no map_inl5.png");
    EXPECT_FALSE(page->isVisible());

    CommonUtil::pagePreviousAnim(runningScene(), *page, [&] { heard.emplace_back("back"); });
    play("wait 1.6\nexpect-no map_inl.png");
    EXPECT_TRUE(page->isVisible() && page->turn() == 0);
    EXPECT_THAT(heard, ElementsAre("forward", "back"));
}

TEST_F(Controls, TheScrollBarFollowsAListOfAnyLength) {
    const auto track = runningScene().add<Panel>(Size{23, 300});
    const auto bar = track->add<Sprite>();
    const auto list = runningScene().add<ListView>();
    list->setContentSize({200, 300});
    // Rows are 100 high in a list of 300, so none or two of them fit and the bar stays at the top:
    // 300 - 220 / 2 = 190. Longer lists end with the bar on the track's foot, at half its length:
    // 150 / 2 = 75 and 100 / 2 = 50.
    for (const auto& [rows, length, endY] : {std::tuple{0, 220, 190}, {2, 220, 190}, {8, 150, 75}, {40, 100, 50}}) {
        fillList(*list, std::vector<int>(rows), [](int) { return create<Panel>(Size{200, 100}); });
        listScrollEvent(*list, *track, *bar);
        // The drag pulls the list past its end, and the two seconds let it settle back before the
        // bar is measured.
        list->jumpTo(list->range());
        play("drag 100 50 100 250\nwait 2");
        EXPECT_EQ(bar->contentSize().height, length) << rows;
        EXPECT_EQ(bar->position().y, endY) << rows;
    }
}

TEST_F(Controls, SpeechIsSplitByWidthTypedOutOnceAndScrolledFromEdgeToEdge) {
    EXPECT_THAT(StringObject::ConvertStrToList({"一二三四五六七八九十百千万"}),
                ElementsAre("一二三四五六七八九十百千", "万"));
    // The result may end in an empty piece, so code that counts rows has to drop empties first.
    EXPECT_THAT(StringObject::ConvertStrToList({"é关", 20, 21}), ElementsAre("é关", ""));

    const auto line = runningScene().add<ClipTextObj>("一二三四五六七八九十", 39);
    const auto owner = runningScene().add<Listener>();
    owner->hear = [&](Observer) { heard.emplace_back("finished"); };
    line->addObserver(owner);
    // Nothing may be typed before Start: the check after the next wait would find "finished" if
    // these two seconds counted.
    play("wait 2");
    line->Start();
    play("wait 0.95");
    EXPECT_THAT(heard, IsEmpty());
    play("wait 2");
    EXPECT_THAT(heard, ElementsAre("finished"));

    const auto marquee = runningScene().add<ScrollTextLayer>("弹幕");
    marquee->dir(ScrollTextLayer::Direction::Left);
    // The text starts just outside, its left edge on the screen's right edge, and is at the centre
    // 7.5 s after start.
    EXPECT_EQ(marquee->label().boundsOnScreen().x, visibleSize().width);
    marquee->start();
    play("wait 7.5");
    EXPECT_NEAR(marquee->label().position().x, screenCentre().x, 0.1);
}

TEST_F(Controls, FireworksTakeNoTouchesAndGo) {
    onTap(square(), kNoPress, [&] { heard.emplace_back("beneath"); });
    // Both layers are open when the tap falls, and it still reaches the square. The first goes
    // within 2.5 s, while the second outlasts it by up to 0.6 s.
    play("open YanhuaLayer\nopen YanhuaLayer2\nexpect-sound music/fireworks.mp3\ntap 100 100\n"
         "until-no YanhuaLayer 2.5\nexpect YanhuaLayer2\nuntil-no YanhuaLayer2 0.6");
    EXPECT_THAT(heard, ElementsAre("beneath"));
}

TEST_F(Controls, TheHeroLooksLikeWhatHeWearsAndOnlyTroopsCryOut) {
    EXPECT_EQ(createHero()->content().picture, "resources/armatures/phone/soldier/hero-dongzuo");
    for (const char* id : {"ZB006", "ZB008"}) {
        db().setEquipState(id);
        player().setEquipId(id);
    }
    EXPECT_EQ(heroReloading(), (HeroLook{HeroLook::Model::Armoured, 2}));
    EXPECT_TRUE(spineCreateFunc("hero"));
    // An unknown id gives null and logs an error, rather than failing silently.
    for (const char* id : {"G", "GW999"})
        EXPECT_NE(test::loggedErrors([&] { EXPECT_FALSE(spineCreateFunc(id)); }), "");

    // Four ids, one of them empty, give only two sounds; an id without a cry is passed over.
    for (const char* id : {"GW003", "GW022", "", "GW019"})
        playDeadSound(id);
    EXPECT_THAT(session.takeSounds(), ElementsAre("music/laoshu_dead.mp3", "music/bianfu_dead1.mp3"));
}

TEST_F(Controls, SlotCopiesAreSharedAndRebuiltFromTheRecordAlone) {
    const std::span<HeroSlot> slots = HeroManager::getHeroSkillButton();
    // The span looks into the shared slots, so this plants a stale skill in the second one. The
    // rebuild writes to the same slots: the recorded S001 fills the first, and the second loses
    // its skill and its off mark but keeps its button name.
    slots[1] = {"S002", slots[1].name, true};
    player().setSkillId("S001");
    HeroManager::getHeroSkillData();
    EXPECT_TRUE(slots[0].off && slots[0].id == "S001");
    EXPECT_TRUE(!slots[1].off && slots[1].id.empty() && slots[1].name == "buttonbg_2");
}

TEST_F(Controls, AMinorVersionOfZeroIsTheFirstPackage) {
    // The minor number is compared as a whole: 20 is not zero although it ends in one. A version
    // without a third part gives "0" for it.
    for (const auto& [version, first, third] : {std::tuple{"1.0.3", true, "3"}, {"1.20", false, "0"}}) {
        session.options().version = version;
        session.restart();
        EXPECT_EQ(isFistVersion(), first);
        EXPECT_EQ(getVersion(3), third);
    }
}

} // namespace
} // namespace tarnvale
