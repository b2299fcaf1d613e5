/*
 * Finds the guide step that the save calls for on a screen, and puts a pointer to it there.
 * dueGuideStep tries the piece lessons and then the chain from currentChain; stepOf has the
 * chain's course judged and takes the step that fits the screen; show adds the pointer.
 * dueClosingStep narrows the same answer to the last step of a shortened chain.
 */
#include "app/common/NewbieGuideDetection.h"

#include "app/common/GuideCourse.h"
#include "app/common/GuidePointer.h"
#include "app/common/Screens.h"
#include "app/configs/GameTables.h"

namespace tarnvale {
namespace {

constexpr int kGemLessonLevel = 7;
constexpr int kEquipmentLessonLevel = 10;
constexpr int kTrialsLessonLevel = 15;

// A chain's first step is on the hub, where it must lie under the frames that open there.
constexpr int kOpeningStepZ = 1;
constexpr int kStepZ = 1000;

struct PieceLesson {
    std::string_view piece;
    std::string_view doneKey;
    int chain;
};

constexpr PieceLesson kPieceLessons[] = {{"ZB004", kZB004LessonKey, Guide::kZB004Chain},
                                         {"ZB005", kZB005LessonKey, Guide::kZB005Chain}};

// `step` points into the guide's table, not to a copy, so comparing addresses tells whether it is
// the chain's first. `at` throws for a chain that the table lacks.
std::optional<DueStep> stepOf(int chain, GuideType guideType) {
    const GuideChain& steps = tables().guide.chains.at(chain);
    const GuideStep* step = offeredStep(steps, chainCourse(chain, readGuideFacts()), guideType);
    return step ? std::optional(DueStep{chain, step, step == &steps.front()}) : std::nullopt;
}

/// The chain that holds back all others, whether or not it has a step for the screen at hand.
std::optional<int> currentChain() {
    // The order of the tests is the order of precedence: from level 10 an unfinished ZB004 lesson
    // goes before the gem lesson, and both go before the main chains.
    const int level = player().getLevel();
    if (level >= kEquipmentLessonLevel && !prefs().getBool(kZB004LessonKey))
        return Guide::kZB004Chain;
    if (level >= kGemLessonLevel && prefs().getBool(kGemLessonReadyKey) && !prefs().getBool(kGemLessonKey))
        return Guide::kGemChain;

    // A counter below 1 is taken as chain 1. The last main chain also waits for level 15: at level
    // 14 with that chain due, nothing is returned.
    const auto due = std::max<std::int64_t>(prefs().getInteger(kGuideCountKey), 1);
    const bool trialsWait = prefs().getBool(kTrialsLessonKey) || level < kTrialsLessonLevel;
    if (due > Guide::kMainChains || (due == Guide::kMainChains && trialsWait))
        return std::nullopt;
    return int(due);
}

/// A screen asks again when it is refreshed; a second pointer on the same step would take the tap twice.
bool pointsAlready(const Node& screen, const GuideStep& step) {
    return std::ranges::any_of(screen.children(), [&step](const Node* child) {
        const auto* pointer = dynamic_cast<const GuidePointer*>(child);
        return pointer && pointer->step() == step;
    });
}

void show(Node& screen, const std::optional<DueStep>& due, bool inCombat) {
    if (due && pointsAlready(screen, *due->step))
        return;
    // With no step due no screen is made, and a null result from makeScreen adds nothing.
    if (auto pointer = due ? makeScreen(kNewbieGuideLayer, *due->step, inCombat) : nullptr)
        screen.addChild(std::move(pointer), due->opensChain ? kOpeningStepZ : kStepZ);
}

} // namespace

std::optional<DueStep> dueGuideStep(GuideType guideType) {
    if (!db().getPlayerData())
        return std::nullopt;
    // A piece lesson without a step for this screen does not block the search: the next piece is
    // tried, then the current chain.
    for (const PieceLesson& lesson : kPieceLessons)
        if (db().getEquip(lesson.piece).isOpen() && !prefs().getBool(lesson.doneKey))
            if (const auto due = stepOf(lesson.chain, guideType))
                return due;
    const auto chain = currentChain();
    return chain ? stepOf(*chain, guideType) : std::nullopt;
}

void NewbieGuideDetection(Node& screen, GuideType guideType, bool inCombat) {
    show(screen, dueGuideStep(guideType), inCombat);
}

std::optional<DueStep> dueClosingStep(GuideType guideType) {
    const auto due = dueGuideStep(guideType);
    // The last step can also be due on a whole course, once the player has come that far, so its
    // place in the chain is not enough and the course is checked too.
    if (due && due->step == &tables().guide.chains.at(due->chain).back() &&
        chainCourse(due->chain, readGuideFacts()) == ChainCourse::ToClose)
        return due;
    return std::nullopt;
}

void offerClosingStep(Node& screen, GuideType guideType) {
    show(screen, dueClosingStep(guideType), false);
}

} // namespace tarnvale
