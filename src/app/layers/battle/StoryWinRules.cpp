#include "app/layers/battle/StoryWinRules.h"

#include "app/common/Services.h"
#include "native/db/DCupTaskManager.h"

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
        const auto doubled = prefs().getInteger(vipDoubleExp, 0);
        if (doubled < kDoubledWins) {
            factor = 2;
            win.doubled = true;
            prefs().setInteger(vipDoubleExp, doubled + 1);
        }
    }
    const Amount before = player().getMaxExp();
    player().setExp(player().getExp() + win.exp * factor);
    win.levelUp = player().getMaxExp() > before;
    return win;
}

void recordStoryWin(DCombatManagerNode& battle) {
    const CombatTaskManager& tasks = battle.getTaskManager();
    if (tasks.isFinish()) {
        Amount coins = 0;
        Amount silver = 0;
        for (const CombatTask& task : tasks.getTaskList()) {
            coins += task.getCoins();
            silver += task.getSilver();
        }
        player().setCoins(player().getCoins() + coins);
        player().setSilver(player().getSilver() + silver);
    }
    const LevelsMap& level = battle.getLevelsMap();
    LevelsSetting& record = db().level(level.number());
    const int stars = battle.getCombatStar();
    const int difficulty = level.getHardLevel();
    if (!record.isComplete(1)) {
        record.setStar(difficulty, stars);
        DCupTaskManager::getInstance().statistics(TaskEvent::LevelFirstCleared, 1, "0");
    } else if (!record.isComplete(difficulty) || record.getStar(difficulty) < stars) {
        record.setStar(difficulty, stars);
    }
    prefs().setInteger(kBattleResultKey, int(BattleResult::Victory));
    player().upgrade();
}

} // namespace tarnvale
