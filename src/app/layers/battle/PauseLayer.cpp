/*
 * Covers the battle with a veil, grows a board over it and turns the name of the pressed button
 * into one of three ways on: resume, go to the hub or start again. A restart has to be paid for
 * first, and a failed charge leaves the board standing, so the player can still choose another
 * way.
 */
#include "app/layers/battle/PauseLayer.h"

#include "app/common/BattleCharge.h"
#include "app/common/NewbieGuideDetection.h"
#include "app/common/Screens.h"
#include "app/common/Toasts.h"
#include "engine/ui/Panel.h"
#include "native/db/DCupTaskManager.h"

namespace tarnvale {
namespace {

constexpr Color kVeil{48, 40, 38, 180};
constexpr Seconds kGrowth = 0.5s;

} // namespace

void PauseLayer::onCreate() {
    add<Panel>(visibleSize())->setFill(kVeil);
    ListenerUtil::addListentrTouchOneByOne(*this, {.began = claimTouch});

    mainLayer_ = loadLayout("resources/csb/PauseLayer.csb");
    const auto board = mainLayer_->require("pause_bg");
    board->setScale(0.1f);
    // Wiring is the second step of the sequence, so while the board grows from a tenth of its size
    // no press reaches `touchEvent` and `home_` is still unset.
    board->run(act::sequence({act::scaleTo(kGrowth, 1, Ease::BackOut), act::call([this] { wireButtons(); })}));
}

void PauseLayer::wireButtons() {
    for (Node* child : mainLayer_->require("pause_bg")->children()) {
        auto* button = dynamic_cast<Button*>(child);
        if (!button)
            continue;
        button->setZoomsWhenPressed(true);
        // The name is captured by copy, as `button` is a local of this loop. The sound answers the
        // press, the action waits for the release.
        button->onTouch([this, name = button->name()](TouchPhase phase, const Touch&) {
            if (phase == TouchPhase::Began)
                playSound(KSOUND::PUT);
            else if (phase == TouchPhase::Ended)
                touchEvent(name);
        });
    }
    home_ = mainLayer_->require("pause_bg/play_button");
    offerToGuide("home_", home_);
    refresh();
}

void PauseLayer::refresh() {
    NewbieGuideDetection(*this, GuideType::PauseOrGemDrag);
}

void PauseLayer::touchEvent(const std::string& button) {
    if (button == "play_button") {
        if (callback_)
            callback_->resumeCombat();
        removeFromParent();
    } else if (button == "close_button") {
        goToHub();
    } else if (button == "return_button") {
        // Tests whether a challenge was given, not its value: a challenge of 0 still restarts the
        // duel.
        if (challenge_)
            restartDuel();
        else
            restartStory();
    }
}

void PauseLayer::restartStory() {
    const LevelsMap level = callback_->storyLevel().value();
    const std::optional<BattleCharge> charge = chargeStoryBattle();
    // Without a charge the battle is not left; the notice is laid over this board.
    if (!charge)
        return showVitalityShort(*this);
    goToBattle(level.number(), level.getHardLevel(), charge->isOpenSpecial_);
    playSound(KSOUND::PUT);
}

void PauseLayer::restartDuel() {
    if (!chargeVitality(kDuelVitality))
        return showVitalityShort(*this);
    // Counted only once the vitality has been paid, so a refused restart adds nothing to the task.
    DCupTaskManager::getInstance().statistics(TaskEvent::ChallengeStarted, 1, "0");
    goToDuel();
}

} // namespace tarnvale
