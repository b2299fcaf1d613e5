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

/// Puts the guide's pointer on `screen`, a `GuideHost`, if a step is due there. Screens call it when they are shown
/// and after whatever the guide may be waiting for. Over a battle the pointer lets every touch through.
void NewbieGuideDetection(engine::Node& screen, GuideType guideType, bool inCombat = false);

/// A chain whose action is done, or cannot be, closes on the frame's button whatever page the frame holds.
std::optional<DueStep> dueClosingStepOnFrame();
/// The frame calls it when it opens, to put up such a closing step.
void offerClosingStep(engine::Node& frame);

} // namespace tarnvale
