#pragma once

#include "app/configs/Guide.h"
#include "engine/scene/Node.h"

namespace tarnvale {

/// A step of the guide, and where it stands in the table.
struct DueStep {
    int chain;
    const GuideStep* step;
    bool opensChain;
};

/// The step that the player's progress calls for on a screen of this type, if there is one.
std::optional<DueStep> dueGuideStep(GuideType guideType);

/// Puts the guide's pointer on `screen`, a `GuideHost`, if a step is due there and the screen does not show it yet.
/// Screens call it when they are shown and after whatever the guide may be waiting for. Over a battle the pointer lets
/// every touch through.
void NewbieGuideDetection(engine::Node& screen, GuideType guideType, bool inCombat = false);

/// The closing step for a screen of this type, when its chain's action is done or cannot be, so that only the way in
/// and the closing step are left.
std::optional<DueStep> dueClosingStep(GuideType guideType);
/// Screens that a lesson closes on call it when they open, since the step that would have led to the closing step
/// is left out.
void offerClosingStep(engine::Node& screen, GuideType guideType);

} // namespace tarnvale
