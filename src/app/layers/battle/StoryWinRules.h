// The arithmetic of a story battle's end, apart from any screen.
#pragma once

#include "app/common/Screens.h"
#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

/// The experience of the finished tasks, all or nothing: a battle whose tasks are not all done pays none.
Amount storyExpOf(const CombatTaskManager& tasks);

/// Credits a won battle's experience, doubled for a VIP's first three wins counted in `vipDoubleExp`, and says what
/// the chest pick is to show. The level-up is only noted: the screens that follow apply it.
StoryWin creditStoryWin(const CombatTaskManager& tasks);

/// Records a won battle that no victory screen follows, the last level's: its stars and completion, the tasks' coins
/// and silver, the first clear's count and the result for the hub; then applies any level-up that is due.
void recordStoryWin(DCombatManagerNode& battle);

} // namespace tarnvale
