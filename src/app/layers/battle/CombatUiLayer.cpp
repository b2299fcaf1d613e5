/*
 * Shows the controls and read-outs over a battle and hides, holds or restores them as the
 * controller asks. onEnter loads one layout and has the parts build on it, leaving out the troops'
 * row in a duel. starTask and endTask are a pair that zooms the layer away and back, pausing and
 * resuming the refills with it. Commands go the other way through callback_, which may be null.
 */
#include "app/layers/battle/CombatUiLayer.h"

#include "app/layers/battle/PauseLayer.h"

#include "app/common/NewbieGuideDetection.h"
#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

namespace {
constexpr Seconds kZoomTime{0.3};
constexpr float kZoomedAway = 3;
constexpr Seconds kJumpLessonDelay{25.0};
} // namespace

void CombatUiLayer::onEnter() {
    Layer::onEnter();
    // A second entry finds the parts already built and must not add them again.
    if (entered_)
        return;
    entered_ = true;
    mainLayer_ = addChild(create<Layout>(RESOURCE_FILENAME), 50);
    readouts_.build(*mainLayer_);
    controls_.build(*mainLayer_);
    if (isStory()) {
        troops_.build();
    } else {
        mainLayer_->require("ui_top_button")->setVisible(false);
        mainLayer_->require("ui_top_button")->setDeaf(true);
        // The draught takes the jump's corner beside the skills, off the hero, who stands in a duel nearer the left.
        mainLayer_->require("ui_drug_button")->setPosition(mainLayer_->require("ui_top_button")->position());
    }
    strike_.build(*mainLayer_);
    skills_.build(*mainLayer_);
    corners_.build(*mainLayer_);
    everyFrame([this](Seconds elapsed) {
        // The callback is looked up on each frame, so a controller set after the layer has entered
        // is picked up.
        corners_.showThrough(callback_ ? callback_->dangerOnScreen() : std::vector<Rect>{}, elapsed);
    });
    updataSilver();
    readouts_.bossPanel_->setVisible(false);
    readouts_.taskLine_->setText("");
    readouts_.taskText_->setVisible(false);
    readouts_.combo->setVisible(false);
    // Offered only after the builds, which fill these handles: CorpsRow::build sets taskObject_,
    // and in a duel it does not run.
    offerToGuide("right_", right_);
    offerToGuide("top_", top_);
    offerToGuide("skillButton_", skillButton_);
    offerToGuide("taskObject_", taskObject_);
    strike_.initGreatSoldier(1);
    if (player().getGreatSoldier1().empty())
        mainLayer_->require("Node_1")->setVisible(false);
}

void CombatUiLayer::onExit() {
    readouts_.stopBars();
    strike_.stop();
    Layer::onExit();
}

void CombatUiLayer::refresh() {
    NewbieGuideDetection(*this, GuideType::BattleHud, true);
    after(kJumpLessonDelay, [this] { NewbieGuideDetection(*this, GuideType::BattleJump, true); });
    DCombatManagerNode* battle = callback_ ? callback_->combatManager() : nullptr;
    if (!isStory() || !battle)
        return;
    const std::string level = battle->getLevelsMap().getLevelsId();
    if (level == "GKA001")
        birdieHint("niao");
    else if (level == "GKA002")
        birdieHint("");
    else if (level == "GKA003")
        birdieHint("left");
}

void CombatUiLayer::pause() {
    troops_.pause();
    strike_.pause();
    skills_.pause();
    readouts_.pauseCombo();
}

void CombatUiLayer::resume() {
    troops_.resume();
    strike_.resume();
    skills_.resume();
    readouts_.resumeCombo();
}

void CombatUiLayer::starTask() {
    // Drops a delayed endTask that is still waiting, whose resume would otherwise restart the
    // refills while the layer is away.
    stopAllActions();
    run(act::scaleTo(kZoomTime, kZoomedAway));
    pause();
}

void CombatUiLayer::endTask(Seconds after) {
    stopAllActions();
    if (after <= Seconds(0)) {
        run(act::scaleTo(kZoomTime, 1.f));
        resume();
        return;
    }
    // With a wait of 0.1 s the refills run again at 0.1 s, and the layer is back to full size at
    // 0.4 s.
    run(act::sequence({act::delay(after), act::call([this] { resume(); }), act::scaleTo(kZoomTime, 1.f)}));
}

void CombatUiLayer::greatSoldierIsDead(const CombatEvent& event) {
    strike_.initGreatSoldier(event.getQueue());
}

void CombatUiLayer::pauseGame() {
    if (auto overlay = makeScreen(kPauseLayer, challenge_)) {
        // CombatUiCallback is no Node, so the cast crosses over to the controller's Node side. A
        // controller without one leaves the overlay with no callback.
        if (auto* board = dynamic_cast<PauseLayer*>(overlay.get()))
            if (auto* controller = dynamic_cast<Node*>(callback_))
                board->setCallback(Handle<Node>(controller).as<CombatControl>());
        addChild(std::move(overlay), 1000);
    }
    // The battle and the refills stop even when no overlay was made.
    if (callback_)
        callback_->pauseCombat();
    pause();
}

} // namespace tarnvale
