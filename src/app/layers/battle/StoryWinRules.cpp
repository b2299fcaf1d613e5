/*
 * Adds up a won battle's task experience and credits it to the player, and separately writes the
 * records of a win that goes without its victory screen.
 */
#include "app/layers/battle/StoryWinRules.h"

#include "app/common/Screens.h"
#include "app/common/Services.h"
#include "app/layers/battle/VictoryRewards.h"

namespace tarnvale {

namespace {
constexpr int kDoubledWins = 3;
}

Amount storyExpOf(const CombatTaskManager& tasks) {
    Amount exp = 0;
    if (tasks.isFinish())
        for (const CombatTask& task : tasks.getTaskList())
            if (task.isFinish())
                exp += task.getExp();
    return exp;
}

StoryWin creditStoryWin(const CombatTaskManager& tasks) {
    StoryWin win{.exp = storyExpOf(tasks)};
    Amount factor = 1;
    if (player().getVip() > 0) {
        // Counts of 0, 1 and 2 double the win and are raised by one; from 3 on the count stays as
        // it is.
        const auto doubled = prefs().getInteger(vipDoubleExp, 0);
        if (doubled < kDoubledWins) {
            factor = 2;
            win.doubled = true;
            prefs().setInteger(vipDoubleExp, doubled + 1);
        }
    }
    // A level that has come due shows as a higher threshold, so the old one is read before
    // `setExp`.
    const Amount before = player().getMaxExp();
    player().setExp(player().getExp() + win.exp * factor);
    win.levelUp = player().getMaxExp() > before;
    return win;
}

void recordStoryWin(DCombatManagerNode& battle) {
    const LevelsMap& level = battle.getLevelsMap();
    // A win is worth at least one star, so a count of 0 is recorded as 1.
    recordClear(level.number(), level.getHardLevel(), std::max(battle.getCombatStar(), 1));
    battle.getStatistics().settlement();
    prefs().setInteger(kBattleResultKey, int(BattleResult::Victory));
    player().upgrade();
}

} // namespace tarnvale
