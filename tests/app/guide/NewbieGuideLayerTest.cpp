/*
 * Exercises the guide's pointer step, first on a bare page with two buttons, then on the game's
 * own screens. On the bare page, mark() puts up a step, play() runs script lines as touches, and
 * the page's record of taps, the stored preferences and the step's own removal show what happened.
 * The chain tests call the choice of course and of step as plain functions, with no scene. The hub
 * tests set level, guide count and owned pieces before they open a screen, and then follow the
 * pointer from one screen to the next.
 */
#include "app/layers/guide/NewbieGuideLayer.h"
#include "app/common/Currencies.h"
#include "app/common/GuideCourse.h"
#include "app/common/LayerObj.h"
#include "app/common/NewbieGuideDetection.h"
#include "engine/ui/ScrollView.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

// With centred anchors the target covers x 440 to 560 and y 255 to 345, and the other button x 840
// to 960. The two never overlap, and the point (700, 600) used by the drags below lies on neither.
constexpr Vec2 kTargetAt{500, 300};
constexpr Size kTargetSize{120, 90};
constexpr Vec2 kOtherAt{900, 300};

/// A page with the guide's target and another button, both of which count their taps.
struct Page : LayerObj {
    void onCreate() override {
        for (auto [name, at] : {std::pair{"target", kTargetAt}, {"other", kOtherAt}}) {
            const auto button = add<Node>();
            button->setName(name);
            button->setContentSize(kTargetSize);
            button->setAnchor({0.5f, 0.5f});
            button->setPosition(at);
            onTap(button, kNoPress, [this, name = std::string(name)] {
                taps.push_back(name);
                // Read inside the tap handler, so a test can tell whether the step stored its
                // progress before the button acted or only afterwards.
                guideCountAtTap = prefs().getInteger(kGuideCountKey);
            });
        }
        // Only the target is known to the guide by name. A test that needs the other button marked
        // must offer it itself, as the gem move test does under the name "socket".
        offerToGuide("target", require("target"));
    }
    std::vector<std::string> taps;
    // Stays -1 until a tap arrives, which no guide count stored by these tests equals.
    std::int64_t guideCountAtTap = -1;
};

/// Whether the step is still up: a completed one removes itself.
bool up(const Handle<NewbieGuideLayer>& layer) {
    // The handle is tested first, so that nothing is called through an empty one after the step
    // has gone.
    return layer && layer->isOnStage();
}

class NewbieGuide : public test::GameTest {
protected:
    NewbieGuide() {
        startOnEmptyScene();
        page = runningScene().add<Page>();
    }

    // Puts a step on the page; one without a name marks "target". The name is filled in before the
    // step is moved into the layer, which looks for its target by that name.
    Handle<NewbieGuideLayer> mark(GuideStep step, bool inCombat = false) {
        step.name = step.name.empty() ? "target" : step.name;
        return page->add<NewbieGuideLayer>(std::move(step), inCombat);
    }

    Handle<Page> page;
};

TEST_F(NewbieGuide, TheCircleAndFingerStandOnTheTargetShiftedByTheState) {
    // The state moves the ring and the touch area together: "gem" puts both at (545, 345) and
    // "treasure" at (500, 100), while the area keeps the target's size. An unlisted shift would be
    // zero, as for "list".
    const struct {
        const char* state;
        Vec2 shift;
    } cases[] = {{"", {}},
                 {"list", {}},
                 {"plant", {0, 60}},
                 {"gem", {45, 45}},
                 {"getReward", {50, 50}},
                 {"treasure", {0, -200}}};
    for (const auto& row : cases) {
        for (const bool top : {false, true}) {
            const auto layer = mark({.state = row.state, .top = top});
            const Vec2 at = kTargetAt + row.shift;
            EXPECT_EQ(layer->hitRect(), Rect::around(at, kTargetSize)) << row.state;
            const auto circle = layer->require("circle");
            EXPECT_EQ(circle->position(), at) << row.state;
            const auto finger = layer->require("finger");
            const float circleHeight = circle->contentSize().height;
            // Take a ring 100 high around y 300: the finger stands at 350 unturned, or with top
            // set at 210 and turned by 180 degrees.
            EXPECT_EQ(finger->position().y, top ? at.y - circleHeight + 10 : at.y + circleHeight / 2) << row.state;
            EXPECT_EQ(finger->rotation(), top ? 180 : 0);
            // Each step is taken down before the next goes up, so two steps never stand on the
            // page at once.
            layer->removeFromParent();
        }
    }
}

// The shift is measured in the target's own scale: at half size the 200 down of "treasure" becomes
// 100. The expected position goes through the screen, because the chest's coordinates belong to
// the scaled board and the ring's to the layer.
TEST_F(NewbieGuide, OnAScreenShownSmallerTheShiftShrinksWithIt) {
    const auto board = page->add<Node>();
    board->setScale(0.5f);
    const auto chest = board->add<Node>();
    chest->setContentSize(kTargetSize);
    chest->setAnchor({0.5f, 0.5f});
    chest->setPosition({400, 600});
    page->offerToGuide("chest", chest);
    const auto layer = mark({.name = "chest", .state = "treasure"});
    EXPECT_EQ(layer->require("circle")->position(), layer->fromScreen(chest->screenPosition()) + Vec2(0, -100));
}

TEST_F(NewbieGuide, ATargetDownAListIsScrolledIntoViewFirst) {
    const auto list = page->add<ScrollView>();
    list->setContentSize({300, 200});
    list->setPosition({100, 100});
    // The window is 200 high over 2000 of content, so 1800 is the last offset. The row takes up
    // 1855 to 1945 counted from the bottom, so only offsets from 0 to 55 show it whole.
    list->setInnerSize({300, 2000});
    const auto row = list->inner().add<Node>();
    row->setContentSize({280, 90});
    row->setAnchor({0.5f, 0.5f});
    row->setPosition({150, 1900});
    list->jumpTo(1800);
    // The list is scrolled past the row, whose button stands at its bottom: the row's words above it are shown too.
    const auto button = row->add<Node>();
    button->setContentSize({60, 40});
    button->setAnchor({0.5f, 0.5f});
    button->setPosition({240, 20});
    page->offerToGuide("button", button);

    const auto layer = mark({.name = "button"});
    EXPECT_LT(list->offset(), 1800);
    EXPECT_TRUE(list->boundsOnScreen().contains(button->screenPosition()));
    // Scrolling just far enough for the button would satisfy the check above and still cut off the
    // top of the row, so both edges of the row are checked. The half unit allows for rounding.
    EXPECT_GE(row->boundsOnScreen().y, list->boundsOnScreen().y - 0.5f);
    EXPECT_LE(row->boundsOnScreen().top(), list->boundsOnScreen().top() + 0.5f);
    // The ring must be placed from where the button stands after the scroll; a position taken
    // earlier would leave it pointing at an empty spot.
    EXPECT_EQ(layer->require("circle")->position(), layer->fromScreen(button->screenPosition()));
}

TEST_F(NewbieGuide, APromptOverAListStaysWithinItAndClearOfTheNextPanel) {
    for (const float width : {600.f, 300.f}) {
        const auto list = page->add<ScrollView>();
        list->setContentSize({width, 400});
        list->setPosition({700, 100});
        // Content and window are the same size, so there is nothing to scroll and the gem stays
        // where it is put.
        list->setInnerSize({width, 400});
        const auto gem = list->inner().add<Node>();
        gem->setContentSize({90, 90});
        gem->setAnchor({0.5f, 0.5f});
        // The gem's centre is only 60 from the list's left edge, so a prompt centred on it and
        // wider than 120 would stick out. The narrow list also brings the right edge close, at x
        // 1000.
        gem->setPosition({60, 300});
        page->offerToGuide("gem", gem);

        const auto layer = mark({.name = "gem", .text = "gemMove", .name2 = "target"});
        const auto prompt = layer->require("prompt");
        const Rect seen = prompt->boundsOnScreen();
        EXPECT_GE(seen.x, list->boundsOnScreen().x - 0.5f) << width;
        EXPECT_LE(seen.right(), list->boundsOnScreen().right() + 0.5f) << width;
        // Keeping the prompt within the list may move it sideways only; its height stays 100 below
        // the gem.
        EXPECT_FLOAT_EQ(prompt->position().y, layer->fromScreen(gem->screenPosition()).y - 100) << width;
        layer->removeFromParent();
        list->removeFromParent();
    }
}

TEST_F(NewbieGuide, OutsideBattleOnlyATapBegunAndEndedOnTheTargetReachesIt) {
    play("set pref.GuideCount 4");
    // The step's id is the value the guide count takes on completion, so the count goes from 4 to
    // 5 here.
    const auto layer = mark({.id = 5, .state = "end"});
    // Three ways to miss: a tap elsewhere, a touch that leaves the target, and one that only ends
    // on it. None may tap a button, end the step or move the count.
    play("tap other\ndrag target other\ndrag other target");
    EXPECT_TRUE(page->taps.empty());
    EXPECT_TRUE(up(layer));
    EXPECT_EQ(prefs().getInteger(kGuideCountKey), 4);

    play("tap target");
    EXPECT_EQ(page->taps, std::vector<std::string>{"target"});
    EXPECT_EQ(page->guideCountAtTap, 5) << "the progress is stored before the target acts";
    EXPECT_FALSE(up(layer));
}

TEST_F(NewbieGuide, OutsideBattleADragBegunOnTheTargetReachesItForThreeMovesOnly) {
    for (const bool inCombat : {false, true}) {
        int moves = 0;
        // Listens beside the button's own tap handler. It claims the touch in order to be sent its
        // moves, and does not swallow it, so the others still hear it.
        page->require("target")->listen(
            {.began = claimTouch, .moved = [&moves](const Touch&) { ++moves; }, .swallow = false});
        const auto layer = mark({}, inCombat);
        // Both ends lie within the target's 440 to 560, so the drag also counts as a tap on it and
        // completes the step. The pass in battle shows that the drag really makes more than three
        // moves.
        play("drag 480 300 520 300");
        if (inCombat)
            EXPECT_GT(moves, 3);
        else
            EXPECT_EQ(moves, 3);
        EXPECT_FALSE(up(layer)) << "it ended on the target";
        // The listener holds a reference to this pass's counter, so it has to go before the
        // counter does.
        page->require("target")->removeListeners();
    }
}

TEST_F(NewbieGuide, InBattleEveryTouchGoesThroughAndTheTargetStillCompletes) {
    // The second argument marks the step as shown in battle, where it points without holding
    // touches back: both taps on the other button arrive and the step stays up.
    const auto layer = mark({.state = "ZB004"}, true);
    play("tap other\ntap other");
    EXPECT_EQ(page->taps.size(), 2u);
    EXPECT_TRUE(up(layer));
    play("tap target");
    EXPECT_FALSE(up(layer));
    // With the state "ZB004", completing the step leaves that lesson's own flag set.
    EXPECT_TRUE(prefs().getBool(kZB004LessonKey));
}

TEST_F(NewbieGuide, WithoutItsTargetTheStepShowsNothingAndBlocksNothing) {
    // No node was offered under this name. The layer is still created, but without a ring, and it
    // lets touches through although this is not a battle.
    const auto layer = mark({.name = "gone"});
    EXPECT_FALSE(layer->childByName("circle"));
    play("tap other");
    EXPECT_EQ(page->taps, std::vector<std::string>{"other"});
}

TEST_F(NewbieGuide, TheCompositionStepCountsThreeTapsThatAllReachTheGem) {
    // Unlike an ordinary step, this one outlives its first taps. The prompt counts down from 3 to
    // 1 and the third tap on the target removes the step.
    const auto layer = mark({.text = "gemComp"});
    EXPECT_EQ(layer->require<Label>("prompt")->text(), "请点击3次");
    play("tap target");
    EXPECT_EQ(layer->require<Label>("prompt")->text(), "请点击2次");
    // The tap on the other button is neither counted nor let through, so the page ends with three
    // taps and not four.
    play("tap target\ntap other");
    EXPECT_EQ(layer->require<Label>("prompt")->text(), "请点击1次");
    play("tap target");
    EXPECT_EQ(page->taps.size(), 3u);
    EXPECT_FALSE(up(layer));
}

TEST_F(NewbieGuide, AGemPressedAndReleasedElsewhereTakesItsPopupsAway) {
    // Stand-alone nodes play the popups that pressing a gem would open; the step finds them by
    // these two names.
    for (const char* popup : {"dragIcon", "gemDetails"})
        page->offerToGuide(popup, page->add<Node>());
    const auto layer = mark({.text = "gem"});
    EXPECT_EQ(layer->require<Label>("prompt")->text(), "点击可看属性");
    // Released on neither button, so the touch is no tap: the popups go, and the step waits for a
    // proper one.
    play("drag target 700 600");
    EXPECT_FALSE(page->guideTarget("dragIcon"));
    EXPECT_FALSE(page->guideTarget("gemDetails"));
    EXPECT_TRUE(up(layer));
    play("tap target");
    EXPECT_FALSE(up(layer));
}

TEST_F(NewbieGuide, TheGemMoveStepEndsOnlyWhenTheGemIsDroppedOnItsSocket) {
    // Cleared first, so that finding it set at the end proves this step stored it.
    prefs().setBool(kGemLessonKey, false);
    page->offerToGuide("socket", page->require("other"));
    const auto layer = mark({.text = "gemMove", .name2 = "socket"});
    // The step has two targets, and its finger stands at the second one's x of 900 and not at the
    // gem's 500.
    EXPECT_EQ(layer->require("finger")->position().x, kOtherAt.x) << "the finger points at the socket";
    // Neither a drop away from the socket nor a tap without a drag may end the step or set the
    // flag.
    play("drag target 700 600\ntap target");
    EXPECT_TRUE(up(layer));
    EXPECT_FALSE(prefs().getBool(kGemLessonKey));
    play("drag target other");
    EXPECT_FALSE(up(layer));
    EXPECT_TRUE(prefs().getBool(kGemLessonKey));
}

TEST_F(NewbieGuide, TheDriversFollowTapsTheMarkedTargetAndFailsOffIt) {
    // Runs one line directly through the script runner, because here a failing line is the
    // expected result and its message is what gets checked.
    const auto failure = [this](const std::string& line) {
        std::istringstream script(line);
        std::ostringstream errors;
        EXPECT_FALSE(playtest::runScript(session, script, "script", errors)) << line;
        return errors.str();
    };
    EXPECT_THAT(failure("follow"), testing::HasSubstr("points at nothing"));
    // The "treasure" shift puts the ring's centre at y 100, while the target begins at 255, so a
    // tap on the ring misses it.
    const auto beside = mark({.state = "treasure"});
    EXPECT_THAT(failure("follow"), testing::HasSubstr("off its target"));
    beside->removeFromParent();
    const auto layer = mark({});
    play("follow");
    EXPECT_EQ(page->taps, std::vector<std::string>{"target"});
    EXPECT_FALSE(up(layer));
}

// The guide never holds the player on a step that is done or cannot be done.

TEST(GuideCourse, AChainWhoseActionIsDoneOrCannotBeGoesStraightToItsClosingStep) {
    using enum ChainCourse;
    // Facts left out keep their defaults, which describe a player who can do everything asked, so
    // a row names only what differs. The same fact can weigh differently by chain: without
    // vitality chains 2 and 14 are withheld, but chain 12 stays whole.
    const struct {
        const char* what;
        int chain;
        GuideFacts facts;
        ChainCourse course;
    } cases[] = {
        {"a fresh player wears the first piece", 1, {}, Whole},
        {"the game ended after the first piece was worn", 1, {.firstPieceWorn = true}, ToClose},
        {"the login cell was claimed before the game ended", 3, {.loginRewardClaimable = false}, ToClose},
        {"the skill was slotted before the game ended", 4, {.skillSlotted = true}, ToClose},
        {"the skill is not owned", 4, {.skillOwned = false}, ToClose},
        {"no vitality for the guided battle", 2, {.battlePayable = false}, Withheld},
        {"no vitality for the battle with the troop", 14, {.battlePayable = false}, Withheld},
        {"vitality enough", 10, {}, Whole},
        {"no troop after a lost battle", 6, {.troopOwned = false}, ToClose},
        {"a troop slotted already", 6, {.troopSlotted = true}, ToClose},
        {"the skill upgrade cannot be paid for", 7, {.skillUpgradePayable = false}, ToClose},
        {"the second piece is not owned: wearing it is the closing step", 8, {.secondPieceOwned = false}, Withheld},
        {"the second piece is worn already", 8, {.secondPieceWorn = true}, ToClose},
        {"the second piece to wear", 8, {}, Whole},
        {"the strengthening cannot be paid for", 9, {.pieceStrengthenPayable = false}, ToClose},
        {"no general after a lost battle", 11, {.generalOwned = false}, ToClose},
        {"a general deployed already", 11, {.generalDeployed = true}, ToClose},
        {"the armour is worn already", 15, {.armourWorn = true}, ToClose},
        {"the troop upgrade cannot be paid for", 16, {.troopUpgradePayable = false}, ToClose},
        {"no gem to drag", 25, {.gemToDrag = false}, Withheld},
        {"the piece ZB004 was worn before the game ended", 26, {.zb004Worn = true}, ToClose},
        {"the level calls for ZB004 before it is owned", 26, {.zb004Owned = false}, ToClose},
        {"the piece ZB005 was worn before the game ended", 27, {.zb005Worn = true}, ToClose},
        {"the garden plants its own ripe plant", 12, {.battlePayable = false}, Whole},
    };
    for (const auto& row : cases)
        EXPECT_EQ(chainCourse(row.chain, row.facts), row.course) << row.what;
}

TEST(GuideCourse, TheShortCourseOffersOnlyTheWayInAndTheClosingStep) {
    // A chain in its usual order: the way in from the hub, the action itself, and the closing step
    // that carries the id to store.
    const GuideChain chain = {{.type = GuideType::Hub, .name = "equipbig"},
                              {.type = GuideType::Equipment, .name = "putonButton1"},
                              {.type = GuideType::Frame, .name = "backButton", .id = 2, .state = "end"}};
    for (const GuideType type : {GuideType::Hub, GuideType::Equipment, GuideType::Frame}) {
        EXPECT_EQ(offeredStep(chain, ChainCourse::Whole, type)->type, type);
        EXPECT_FALSE(offeredStep(chain, ChainCourse::Withheld, type));
    }
    // Compares addresses: the step returned is the chain's own element, not a copy, so the chain
    // must outlive it.
    EXPECT_EQ(offeredStep(chain, ChainCourse::ToClose, GuideType::Hub), &chain.front());
    EXPECT_FALSE(offeredStep(chain, ChainCourse::ToClose, GuideType::Equipment));
    EXPECT_EQ(offeredStep(chain, ChainCourse::ToClose, GuideType::Frame), &chain.back());
    // No step of this chain is of that type, so even the whole course has nothing to offer there.
    EXPECT_FALSE(offeredStep(chain, ChainCourse::Whole, GuideType::DiaryFront));
}

// Starts a named player at level 1. Both piece flags are set to 1 to keep those lessons out of the
// way; a test that wants one sets its flag back to 0.
class GuideOnTheHub : public test::GameTest {
protected:
    GuideOnTheHub() { play("player 阿斗\nset level 1\nset pref.EquipZB004 1\nset pref.EquipZB005 1"); }
};

TEST_F(GuideOnTheHub, AGameEndedAfterTheFirstPieceWasWornClosesTheChainOnTheFramesBackButton) {
    db().getEquip("ZB001").setOpen(true);
    player().removeEquipId("ZB001");
    play("set pref.GuideCount 1\nopen GameMainScene\nwait 1\nexpect NewbieGuideLayer");
    // Worn directly on the player, without touching the marked button, and followed by a restart.
    // This leaves the state of a game that ended between the action and the closing step.
    player().setEquipId("ZB001");
    // The hub is still held after the restart: a tap on the settings button opens nothing, and
    // only the marked way in works.
    play("wait 1\nrestart\nuntil GameMainScene\nwait 1\ntap settingSprite\nexpect-no SettingsLayer");
    play("tap equipbig\nexpect-asked app.layers.EquipSettingLayer\nuntil TitleBgLayer/NewbieGuideLayer\nwait 1");
    // The frame and the equipment screen both ask for the closing step: one pointer, one tap, one pose.
    play("expect-no NewbieGuideLayer#2\ntap backButton\ncheck pref.GuideCount 2\nuntil HeroPoseLayer");
    play("wait 3\ntap 667 375\nuntil-no HeroPoseLayer 1\nexpect-no TitleBgLayer");
}

// The chests of the first levels may have given no general: the generals screen recruits its first for nothing.
TEST_F(GuideOnTheHub, TheGeneralsLessonIsTaughtWithoutAGeneralFromTheChests) {
    play("set level 3\nset pref.GuideCount 11\nopen GameMainScene\nwait 1\nfollow\nuntil RolSettingLayer");
    // Waits for the ring and not just the layer, because a step that has not found its target has
    // no ring to follow.
    play("until RolSettingLayer/NewbieGuideLayer/circle\nfollow\nuntil GreatSoldierLayer/NewbieGuideLayer/circle");
    play("follow\nuntil TitleBgLayer/NewbieGuideLayer/circle\nfollow\ncheck pref.GuideCount 12");
    EXPECT_EQ(player().getGreatSoldier1(), kHeadGeneral);
}

// The second piece worn before its lesson: the camp still points the way to the equipment, which moves the guide on.
TEST_F(GuideOnTheHub, TheSecondPieceWornAlreadyStillLeadsToTheEquipment) {
    db().getEquip("ZB002").setOpen(true);
    player().setEquipId("ZB002");
    // At count 8 with the piece already worn, the chain is cut down to its way in and its close,
    // so the camp still marks something.
    play(
        "set level 3\nset pref.GuideCount 8\nopen GameMainScene\nwait 1\nexpect GameMainScene/NewbieGuideLayer/circle");
    // The count reaches 9 on arrival at the equipment screen, with no tap on a closing step.
    play("follow\nuntil EquipSettingLayer/NewbieGuideLayer/circle\ncheck pref.GuideCount 9");
}

// The word on what the guide marks stands in the middle of the ring, and on these pages the finger, however it
// rises, covers no word at all.
TEST_F(GuideOnTheHub, TheRingGoesRoundTheWordOfWhatItMarksAndTheFingerCoversNone) {
    constexpr float kFingerRise = 30;
    const struct {
        int guideCount;
        const char* screen;
        const char* word; ///< On what is marked.
        bool fingerClear;
    } cases[] = {
        {2, "Diary2Layer", "1.穿越时空", false}, // The finger comes down over the levels above the newest.
        {6, "RolSettingLayer", "佣兵", true},
        {11, "RolSettingLayer", "名将", true},
        {13, "TreasureAllLayer", "普通抽奖", true},
    };
    for (const auto& row : cases) {
        play(fmt::format("set level 3\nset pref.GuideCount {}\nopen {}\nwait 1", row.guideCount, row.screen));
        const Rect ring = playtest::requireTarget("NewbieGuideLayer/circle").boundsOnScreen();
        const Rect word = playtest::requireTarget(fmt::format("\"{}\"", row.word)).boundsOnScreen();
        // The centres may differ by less than a sixteenth of the ring's width, which is 10 for a
        // ring 160 wide.
        EXPECT_LT((word.centre() - ring.centre()).length(), ring.width / 16) << row.screen << " " << row.word;
        Rect finger = playtest::requireTarget("NewbieGuideLayer/finger").boundsOnScreen();
        // The finger moves, so its box is stretched upwards by the full rise. One check then
        // covers every height, whatever moment it is caught at.
        finger.height += kFingerRise;
        for (Node* node : playtest::shownNodes(playtest::requireTarget(row.screen))) {
            const auto* label = dynamic_cast<const Label*>(node);
            // Labels without text cover nothing a player could read, so they are left out.
            if (label && row.fingerClear && !label->text().empty()) {
                EXPECT_FALSE(finger.intersects(label->boundsOnScreen())) << row.screen << ": over " << label->text();
            }
        }
    }
}

TEST_F(GuideOnTheHub, WithoutVitalityForTheGuidedBattleTheHubStaysFree) {
    play("set pref.GuideCount 2\nset vitality 0\nopen GameMainScene\nwait 1\nexpect-no NewbieGuideLayer");
    play("tap settingSprite\nuntil SettingsLayer");
    // The step was withheld and not used up: once there is vitality again, opening the hub brings
    // it back.
    play("set vitality 100\nopen GameMainScene\nwait 1\nexpect NewbieGuideLayer");
}

TEST_F(GuideOnTheHub, AtLevelTenThePieceZB004IsWornDownTheListAndTheLessonClosesOnTheBackButton) {
    // Clears the flag that the fixture set, which together with level 10 and an owned but unworn
    // piece calls up this lesson.
    play("set level 10\nset pref.EquipZB004 0\nset pref.GuideCount 18");
    db().getEquip("ZB004").setOpen(true);
    play("open GameMainScene\nwait 1\ntap equipbig\nuntil EquipSettingLayer/NewbieGuideLayer\nwait 1");
    // The light shown on wearing a piece has to pass before the back button is tapped.
    play("tap EquipSettingLayer/NewbieGuideLayer/circle\nuntil TitleBgLayer/NewbieGuideLayer\nuntil-no EquipUpLight");
    EXPECT_TRUE(player().wears("ZB004"));
    play("tap backButton\ncheck pref.EquipZB004 1");
}

} // namespace
} // namespace tarnvale
