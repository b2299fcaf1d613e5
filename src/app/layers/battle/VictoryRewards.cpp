/*
 * Works out what a victory pays and records the clear. `statistics` gathers the tasks' pay and the
 * level's own into one `Award`, then hands out its gems, equipment, coins and silver together; a
 * first clear's vitality and general are given on the spot. The experience is only added up in the
 * `Award`, not credited here. Duel gems are merely rolled, and reach the player through
 * `grantGems`.
 */
#include "app/layers/battle/VictoryRewards.h"

#include "app/common/Currencies.h"
#include "app/common/Services.h"
#include "app/configs/GameTables.h"
#include "native/db/DCupTaskManager.h"
#include "native/db/DDbManager.h"
#include "native/rules/Ids.h"

#include <array>

namespace tarnvale {
namespace {

constexpr Amount kFirstClearVitality = 5;
constexpr int kHardest = 3;

/// The duel's gems: kinds 1 to 8 at levels 1 and 2.
constexpr std::array<std::string_view, 16> kDuelGems{"BS01001", "BS02001", "BS03001", "BS04001", "BS05001", "BS06001",
                                                     "BS07001", "BS08001", "BS01002", "BS02002", "BS03002", "BS04002",
                                                     "BS05002", "BS06002", "BS07002", "BS08002"};

// Points into the loaded tables. For an unknown level it is null, and `statistics` then pays the
// tasks alone and records no clear.
const LevelRecord* levelRecord(const std::string& levelId) {
    for (const auto& group : tables().Levels)
        if (const auto found = group.find(levelId); found != group.end())
            return &found->second;
    return nullptr;
}

void payTasks(const TaskPayout& payout, Award& award) {
    if (!payout.allDone)
        return;
    for (const TaskPayout::Task& task : payout.tasks) {
        if (!task.done)
            continue;
        award.gold += task.coins;
        award.silver += task.silver;
        award.exp += task.exp;
        if (task.equipment != CombatTask::kNoProp)
            award.equip.push_back(task.equipment);
    }
}

// Only the prop grows with the difficulty: 2 of them at a multiplier of 4 make 8, while the gold
// stays as listed.
void payFirstClear(const FirstCross& first, int multiplier, Award& award) {
    award.gold += first.goldNum;
    if (first.prop.num > 0)
        award.prop[first.prop.id] += Amount{multiplier} * first.prop.num;
    award.equip.push_back(first.equipId);
    addVitality(kFirstClearVitality);
    openGreatSoldier(first.firstGreat);
}

} // namespace

bool recordClear(int levelNumber, int difficulty, int stars) {
    LevelsSetting& progress = DDbManager::getShareInstance().level(levelNumber);
    // Settled before `setStar` writes to the same record. A replay only ever raises the stars: 2
    // after an earlier 3 leaves the 3.
    const bool first = !progress.isComplete(1);
    if (first || progress.getStar(difficulty) < stars)
        progress.setStar(difficulty, stars);
    if (first)
        DCupTaskManager::getInstance().statistics(TaskEvent::LevelFirstCleared, 1, "0");
    return first;
}

TaskPayout payoutOf(const CombatTaskManager& tasks) {
    TaskPayout payout{.allDone = tasks.isFinish()};
    // A task whose prop number is 0 or less is given `kNoProp`, which `payTasks` leaves out of the
    // equipment.
    for (const CombatTask& task : tasks.getTaskList())
        payout.tasks.push_back({task.isFinish(), task.getExp(), task.getCoins(), task.getSilver(),
                                task.getPropNum() > 0 ? task.getPropId() : std::string(CombatTask::kNoProp)});
    return payout;
}

// Difficulties 1, 2 and 3 give 1, 2 and 4; anything below 1 also gives 1.
int difficultyMultiplier(int difficulty) {
    return difficulty <= 1 ? 1 : 2 * (difficulty - 1);
}

Award statistics(const StoryVictory& victory, RandomStream& dice) {
    DDbManager& db = DDbManager::getShareInstance();
    Award award;
    payTasks(victory.tasks, award);

    // Never below 1, so the star award is not asked for a row 0.
    const int stars = std::max(victory.stars, 1);
    const int d = victory.difficulty;
    const int m = difficultyMultiplier(d);
    const std::string levelId = levelIdOf(victory.levelNumber);
    if (const LevelRecord* record = levelRecord(levelId)) {
        if (recordClear(victory.levelNumber, d, stars))
            payFirstClear(record->firstCross, m, award);
        award.gold += m * record->starAward.row(stars);
        if (d == kHardest)
            award.silver += record->yuanbao;
        // The roll stands first in the test, so each drop uses up one number whatever it holds. A
        // drop without a quantity passes only for an id already present, since indexing the map
        // would otherwise add an entry for it.
        for (const LevelDrop& drop : record->propList)
            if (dice.between(1, 100) < drop.rate && (award.prop.contains(drop.propId) || drop.propMaxNum > 0))
                award.prop[drop.propId] += Amount{m} * drop.propMaxNum;
    }

    grantGems(award.prop);
    // Ids can be empty, as a first clear's is added unchecked.
    for (const std::string& id : award.equip)
        if (!id.empty())
            db.setEquipState(id);
    addCoins(award.gold);
    addSilver(award.silver);
    db.player().upgrade();
    return award;
}

std::map<std::string, Amount> rollDuelGems(int stages, RandomStream& dice) {
    std::map<std::string, Amount> gems;
    for (int stage = 1; stage <= stages; ++stage) {
        // Rolled even from stage 21 on, where the gem is certain, so each stage uses the stream
        // alike. Up to stage 10 a roll of 50 or less wins, up to stage 20 one of 80 or less.
        const int roll = dice.between(1, 100);
        const bool won = stage <= 10 ? roll <= 50 : stage <= 20 ? roll <= 80 : true;
        if (won)
            ++gems[std::string(kDuelGems[std::size_t(dice.between(1, int(kDuelGems.size())) - 1)])];
    }
    return gems;
}

void grantGems(const std::map<std::string, Amount>& gems) {
    for (const auto& [id, count] : gems)
        addGem(id, count);
}

} // namespace tarnvale
