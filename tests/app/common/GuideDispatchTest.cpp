/*
 * Checks which guide chain is due for a given player and screen, and where the guide's pointer is
 * placed once it is shown. The first test feeds level, guide counter, stored keys and owned
 * equipment to dueGuideStep and compares the chain number. The second registers a small pointer
 * layer under the guide's screen name and looks at its depth and target.
 */
#include "app/common/CommonUtil.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "support/game/GameTest.h"

namespace tarnvale {
namespace {

struct Pointer : Layer {
    // The step's name and the combat flag go into the node's name, so a test can find the pointer
    // by what it was given.
    Pointer(const GuideStep& step, bool inCombat) { setName(step.name + (inCombat ? " in combat" : "")); }
};

class GuideDispatch : public test::GameTest {
protected:
    GuideDispatch() { startOnEmptyScene(); }
};

TEST_F(GuideDispatch, TheGatesChooseTheChain) {
    using enum GuideType;
    // Stands for the empty result, so that rows with and without a due step compare as plain
    // numbers.
    constexpr int kNone = 0;
    const struct {
        // Neighbouring rows differ in one gate at a time: with counter 17, level 14 gets nothing
        // and level 15 gets chain 17, until the key "Practice" is set.
        int level, guideCount;
        std::vector<const char*> keys, owned;
        GuideType screen;
        int chain;
    } cases[] = {
        {1, 0, {}, {}, Hub, 1},
        {1, 0, {}, {}, DiaryFront, kNone},
        {5, 3, {}, {"ZB004", "ZB005"}, Hub, 26},
        {5, 3, {"EquipZB004"}, {"ZB004", "ZB005"}, Hub, 27},
        {5, 2, {}, {"ZB005"}, DiaryFront, 2},
        {6, 2, {"Practice3"}, {}, DiaryFront, 2},
        {7, 2, {"Practice3"}, {}, Hub, 25},
        {7, 2, {"Practice3"}, {}, DiaryFront, kNone},
        {7, 2, {"Practice3", "Practice2"}, {}, Hub, 2},
        {10, 2, {"Practice3"}, {}, Hub, 26},
        {10, 2, {}, {}, DiaryFront, kNone},
        {14, 17, {"EquipZB004"}, {}, Hub, kNone},
        {15, 17, {"EquipZB004"}, {}, Hub, 17},
        {15, 17, {"EquipZB004", "Practice"}, {}, Hub, kNone},
        {15, 18, {"EquipZB004"}, {}, Hub, kNone},
    };
    for (const auto& row : cases) {
        play(fmt::format("set level {}\nset pref.GuideCount {}", row.level, row.guideCount));
        // Each key is written as true or false for each row, so nothing set by an earlier row
        // leaks into the next.
        for (const std::string_view key : {"Practice", "Practice2", "Practice3", "EquipZB004", "EquipZB005"})
            prefs().setBool(key, std::ranges::count(row.keys, key) > 0);
        // The hub sets "Practice3" from the gems held, and the gem chain needs them.
        db().getGemData("BS02001")->setNum(prefs().getBool("Practice3") ? 3 : 0);
        for (const std::string_view piece : {"ZB004", "ZB005"})
            db().getEquip(piece).setOpen(std::ranges::count(row.owned, piece) > 0);
        const auto due = dueGuideStep(row.screen);
        // The pointer difference gives the row's position counted from one.
        EXPECT_EQ(due ? due->chain : kNone, row.chain) << "case " << &row - cases + 1;
    }
}

TEST_F(GuideDispatch, ThePointerLiesUnderTheHubsFramesAndOverEverythingElse) {
    ScreenRegistry::current().add<Pointer>(kNewbieGuideLayer);
    play("set pref.GuideCount 2");
    NewbieGuideDetection(runningScene(), GuideType::Hub);
    NewbieGuideDetection(runningScene(), GuideType::BattleHud, true);
    EXPECT_EQ(runningScene().require("diarySprite")->z(), 1);
    // The suffix comes from the combat flag. In battle the pointer sits at 1000, against 1 on the
    // hub.
    EXPECT_EQ(runningScene().require("right_ in combat")->z(), 1000);

    play("set pref.GuideCount 7");
    const auto dialog = CommonUtil::confirm();
    // The name the pointer was given must resolve, through the dialog's own lookup, to its confirm
    // button.
    EXPECT_EQ(dialog->guideTarget(dialog->require<Pointer>("ok")->name()), dialog->ok);
}

} // namespace
} // namespace tarnvale
