/*
 * Supplies the figures that tasks are judged by, from two sources. Events are added to counters in
 * the save by `statistics` and read back by `count`, both through the same key. Records are not
 * counted at all: `measure` works them out from the database's present state at each call.
 */
#include "native/db/DCupTaskManager.h"

#include "native/db/DDbManager.h"

namespace tarnvale {
namespace {

// Section, kind and argument make the key, so kind 3 with argument "5" ends in "count.3.5". An
// empty argument leaves "count.3.", the prefix of that kind's counters; its closing dot keeps kind
// 3 apart from kind 30. The kind is saved as its number, so renumbering `TaskEvent` would attach
// old counts to other events.
std::string counterKey(TaskPeriod period, TaskEvent kind, std::string_view argument) {
    return fmt::format("{}count.{}.{}", sectionOf(period), int(kind), argument);
}

/// The highest `figure` among the `records` that are `owned`; 0 when none is.
Amount best(const auto& records, auto owned, auto figure) {
    int highest = 0;
    for (const auto* record : records) {
        if (std::invoke(owned, record))
            highest = std::max(highest, std::invoke(figure, record));
    }
    return highest;
}

// `figure` may also be a yes-or-no question such as `isComplete`: each yes adds 1, and the sum is
// the number of levels.
Amount sumOverLevels(DDbManager& db, auto figure, int difficulty) {
    Amount sum = 0;
    for (int number = 1; number <= kLevelCount; ++number)
        sum += std::invoke(figure, db.level(number), difficulty);
    return sum;
}

Amount starsWon(DDbManager& db) {
    Amount stars = 0;
    for (int difficulty = 1; difficulty <= kMaxDifficulty; ++difficulty)
        stars += sumOverLevels(db, &LevelsSetting::getStar, difficulty);
    return stars;
}

} // namespace

void DCupTaskManager::statistics(TaskEvent kind, Amount amount, std::string_view argument) {
    // One report feeds both periods, each under its own section, so the day's count can be read
    // apart from the lasting one.
    for (const TaskPeriod period : {TaskPeriod::Today, TaskPeriod::Ever})
        Stored<Amount>(save_, counterKey(period, kind, argument)).add(amount);
}

void DCupTaskManager::reset() {
    std::ranges::for_each(db_.getDayTaskList(), &TaskData::settle);
    std::ranges::for_each(db_.getCupTaskList(), &TaskData::settle);
}

Amount DCupTaskManager::count(TaskPeriod period, TaskEvent kind, std::string_view argument) const {
    const std::string key = counterKey(period, kind, argument);
    if (!argument.empty())
        return Stored<Amount>(save_, key).get();
    Amount sum = 0;
    // Adds up the kind's counters over their arguments: 2 under "1" and 3 under "4" give 5. The
    // entries must hold 64-bit integers, as `std::get` throws on another type.
    for (const auto& [each, value] : save_.under(key))
        sum += std::get<std::int64_t>(value);
    return sum;
}

Amount DCupTaskManager::measure(TaskRecord record) const {
    using General = GreatSoldierData;
    switch (record) {
    case TaskRecord::DaysPlayed: return db_.daysPlayed();
    // Without player data the level counts as 0, and `player()` is not called.
    case TaskRecord::HeroLevel: return db_.getPlayerData() ? db_.player().getLevel() : 0;
    case TaskRecord::LevelsCleared: return sumOverLevels(db_, &LevelsSetting::isComplete, 1);
    // Only the highest difficulty counts as hard; the ones between it and 1 enter neither of the
    // two records.
    case TaskRecord::HardLevelsCleared: return sumOverLevels(db_, &LevelsSetting::isComplete, kMaxDifficulty);
    case TaskRecord::Stars: return starsWon(db_);
    case TaskRecord::TroopsOwned: return std::ranges::count_if(db_.getSoldierList(), &SoldierData::isOpen);
    case TaskRecord::BestTroopTier: return best(db_.getSoldierList(), &SoldierData::isOpen, &SoldierData::getLevel);
    case TaskRecord::SkillsOwned: return std::ranges::count_if(db_.getSkillList(), &SkillData::isOpen);
    case TaskRecord::BestSkillLevel: return best(db_.getSkillList(), &SkillData::isOpen, &SkillData::getSkillLevel);
    case TaskRecord::BestEquipLevel: return best(db_.getEquipList(), &EquipData::isOpen, &EquipData::getLevel);
    case TaskRecord::GeneralsOwned: return std::ranges::count_if(db_.getGreatSoldierList(), &General::isOwned);
    case TaskRecord::BestGeneralLevel: return best(db_.getGreatSoldierList(), &General::isOwned, &General::getLevel);
    case TaskRecord::BestGeneralStep: return best(db_.getGreatSoldierList(), &General::isOwned, &General::getStep);
    }
    return 0;
}

} // namespace tarnvale
