// What the reward centre pays for reaching. The hub's red dot counts the same things.
#pragma once

#include "native/rules/Limits.h"

#include <array>

namespace tarnvale {

/// Yuan spent on silver packs.
inline constexpr std::array kRechargeMilestones{10, 30, 98, 480};
/// The player's levels.
inline constexpr std::array kLevelMilestones{5, 10, 15, 20, 25, 30, 35, 40};
/// The story levels that end chapters 1, 2 and 3.
inline constexpr std::array kChapterMilestones{12, 66, kLevelCount};

} // namespace tarnvale
