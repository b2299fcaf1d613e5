#pragma once

#include "app/common/LoadingTarget.h"
#include "app/layers/battle/ChallengeLayer.h"
#include "app/layers/battle/CombatUiLayer.h"

namespace tarnvale {

/// The duel's scene: its controller, and the heads-up layer in its duel form above it. What the loading screen loaded
/// for it goes with it.
class ChallengeScene : public LoadingTarget {
public:
    static constexpr int kHudZ = 1000;

    Handle<ChallengeLayer> challengeLayer() const { return challengeLayer_; }
    Handle<CombatUiLayer> combatUiLayer() const { return combatUiLayer_; }

protected:
    void onEnter() override;

private:
    Handle<ChallengeLayer> challengeLayer_;
    Handle<CombatUiLayer> combatUiLayer_;
};

} // namespace tarnvale
