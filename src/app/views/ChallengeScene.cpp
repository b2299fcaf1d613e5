/*
 * Builds the duel on the first entry and ties controller and heads-up layer to each other before
 * the controller joins the scene.
 */
#include "app/views/ChallengeScene.h"

namespace tarnvale {

void ChallengeScene::onEnter() {
    LoadingTarget::onEnter();
    if (challengeLayer_)
        return;
    auto controller = create<ChallengeLayer>(1);
    combatUiLayer_ = addChild(create<CombatUiLayer>(1), kHudZ);
    controller->setCombatUiLayer(combatUiLayer_);
    combatUiLayer_->setCallback(controller.get());
    challengeLayer_ = addChild(std::move(controller), 0);
}

} // namespace tarnvale
