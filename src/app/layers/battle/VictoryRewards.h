// What a won battle pays, worked out and given at once.
#pragma once

#include "engine/system/Random.h"
#include "native/battle/CombatTaskManager.h"
#include "native/rules/Price.h"

#include <map>
#include <string>
#include <vector>

namespace tarnvale {

/// What the victory screen shows, and has already given.
struct Award {
    Amount exp = 0; ///< Shown only: the battle has credited it.
    Amount gold = 0;
    Amount silver = 0;
    std::map<std::string, Amount> prop; ///< Gems, by id.
    std::vector<std::string> equip;     ///< In the order they were won; an empty id is none.
};

/// What the battle's tasks pay, all of them or none.
struct TaskPayout {
    bool allDone = false;
    struct Task {
        bool done = false;
        Amount exp = 0, coins = 0, silver = 0;
        std::string equipment; ///< `CombatTask::kNoProp` for none.
    };
    std::vector<Task> tasks;
};
TaskPayout payoutOf(const CombatTaskManager& tasks);

/// A story victory.
struct StoryVictory {
    int levelNumber = 1;
    int difficulty = 1;
    int stars = 0; ///< As won: 0 is paid and recorded as 1.
    TaskPayout tasks;
};

/// Records a clear of the level with `stars` (at least 1) on `difficulty`: on the first clear of the level, or when
/// they beat the stars recorded there; the first clear is also counted for the trophies. True for a first clear.
bool recordClear(int levelNumber, int difficulty, int stars);

/// 1, 2 and 4 for the three difficulties.
int difficultyMultiplier(int difficulty);

/// Pays the tasks, a first clear or better stars, the star coins, the hardest difficulty's silver and the drops, and
/// records the stars; then raises the hero's level if his experience is due. An unknown level pays only its tasks.
Award statistics(const StoryVictory& victory, engine::RandomStream& dice);

/// One roll a stage cleared in the duel: the first ten win a gem one time in two, the next ten four times in five,
/// every later one always. Only rolls; the caller grants.
std::map<std::string, Amount> rollDuelGems(int stages, engine::RandomStream& dice);
void grantGems(const std::map<std::string, Amount>& gems);

} // namespace tarnvale
