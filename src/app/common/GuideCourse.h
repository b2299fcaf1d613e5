// How much of a chain the guide offers, so that it never holds the player on a step that cannot be done.
#pragma once

#include "app/configs/Guide.h"

namespace tarnvale {

/// What the save says of the actions that the chains teach. Left as they are, every action is still to be done and
/// can be.
struct GuideFacts {
    bool firstPieceOwned = true, firstPieceWorn = false;
    bool loginRewardClaimable = true;
    bool skillOwned = true, skillSlotted = false;
    bool battlePayable = true;
    bool troopOwned = true, troopSlotted = false;
    bool skillUpgradePayable = true;
    bool secondPieceOwned = true, secondPieceWorn = false;
    bool pieceStrengthenPayable = true;
    /// Owned, or to be recruited by the generals screen as the lesson opens it.
    bool generalOwned = true, generalDeployed = false;
    bool armourOwned = true, armourWorn = false;
    bool troopUpgradePayable = true;
    bool gemToDrag = true;
    bool zb004Owned = true, zb004Worn = false;
    bool zb005Worn = false;
};

enum class ChainCourse {
    Whole,    ///< Every step, each on its screen.
    ToClose,  ///< Its action is done or cannot be: only the way in from the hub and the closing step.
    Withheld, ///< Its closing step cannot be reached: nothing, until it can.
};

ChainCourse chainCourse(int chain, const GuideFacts& facts);

/// The step of `steps` that a screen of this type gets on that course, if any.
const GuideStep* offeredStep(const GuideChain& steps, ChainCourse course, GuideType guideType);

GuideFacts readGuideFacts();

} // namespace tarnvale
