// The arithmetic of a story battle's end, apart from any screen.
#pragma once

#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

/// What a won story battle hands the chest pick.
struct StoryWin {
    Amount exp = 0;       ///< The tasks' experience, before any doubling.
    bool levelUp = false; ///< The experience, already credited, has made a level due.
    bool doubled = false; ///< A VIP's doubled experience was credited.
};

/// The experience of the finished tasks, all or nothing: a battle whose tasks are not all done pays none.
Amount storyExpOf(const CombatTaskManager& tasks);

/// Credits a won battle's experience, doubled for a VIP's first three wins counted in `vipDoubleExp`, and says what
/// the chest pick is to show. The level-up is only noted: the screens that follow apply it.
StoryWin creditStoryWin(const CombatTaskManager& tasks);

/// Records a won battle that no victory screen follows, the last level's, as the victory screen would: the stars and
/// completion, the first clear's count, the statistics and the result for the hub; then any level-up that is due. It
/// pays nothing, since no screen would show it: the credits follow.
void recordStoryWin(DCombatManagerNode& battle);

} // namespace tarnvale
