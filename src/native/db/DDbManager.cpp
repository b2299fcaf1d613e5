/*
 * Joins the game's tables to the save. The constructor makes the records for troops, skills,
 * equipment, generals, gems, levels and tasks from table rows, and the list and lookup methods
 * hand out pointers or references to those same records, so a caller's change acts on the shared
 * state. updateDB completes the start by migrating the save and loading plants and mails, after
 * which noticeNewDay can renew the daily state. Until createPlayerData sets the stored flag there
 * is no player, and no day is counted.
 */
#include "native/db/DDbManager.h"

#include "engine/system/Clock.h"
#include "native/rules/Ids.h"
#include "native/save/PrefStore.h"

#include <utility>

namespace tarnvale {
namespace {

constexpr std::string_view kHandbook = "handbook.";
constexpr int kFreeTrialRuns = 3;

template <class Record>
std::vector<Record*> listOf(std::deque<Record>& records) {
    // The pointers lead to the deque's own elements. Appending to a deque does not move them,
    // which a vector would not promise, so the records should stay in deques.
    std::vector<Record*> list;
    for (Record& record : records)
        list.push_back(&record);
    return list;
}

template <class Record, class GetId>
Record* findIn(std::deque<Record>& records, std::string_view id, GetId getId) {
    // getId is applied to each record as a projection, and the first match wins. The search is
    // linear, and an unknown id gives null, which required() turns into an exception for the
    // lookups that return references.
    const auto found = std::ranges::find(records, id, getId);
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
Record& required(Record* record, std::string_view what, std::string_view id) {
    if (!record)
        throw std::out_of_range(fmt::format("there is no {} \"{}\"", what, id));
    return *record;
}

// These counters live in the preferences, outside the save section that noticeNewDay erases, so
// they have to be reset one by one. A new daily preference needs a line here, or it carries over
// into the next day.
void renewDailyPrefs(PrefStore& prefs, int daysPlayed) {
    prefs.setInteger("daysNum", daysPlayed);
    prefs.setInteger("TrialsNum", kFreeTrialRuns);
    for (const char* counter : {"TrialsBuyNum", "vipShilian", "vipPuTong", "vipGaoJi", "vipdoubleexp"})
        prefs.setInteger(counter, 0);
    prefs.setBool("dayFirstTreasure", true);
    prefs.setBool("DaySurpriseNode", false);
    prefs.setBool("vipReward", false);
}

} // namespace

DDbManager::DDbManager(Save& save)
    : save_(save),
      account_(save, "player.account"),
      playerCreated_(save, "player.created"),
      player_(*this, save),
      garden_(*this, save),
      mailbox_(*this, save),
      days_(save) {
    const Tables& tables = Tables::current();
    for (const TroopRow& row : tables.troops) {
        // Higher tiers are forms of the same record, so only a first-tier row makes one.
        // getSoldier relies on this: each family needs a row with tier 1.
        if (row.tier == 1)
            troops_.emplace_back(*this, save, row);
    }
    for (const SkillRow& row : tables.skills)
        skills_.emplace_back(save, row);
    for (const EquipRow& row : tables.equipment)
        equipment_.emplace_back(save, row);
    for (const GeneralRow& row : tables.generals)
        generals_.emplace_back(*this, save, row);
    for (const GemRow& row : tables.gems)
        gems_.emplace_back(save, row);
    // Levels are added in order from 1, so level n sits at index n - 1, where level() looks for
    // it.
    for (int number = 1; number <= kLevelCount; ++number)
        levels_.emplace_back(save, number);
    for (const TaskRow& row : tables.dailyTasks)
        dailyTasks_.emplace_back(*this, save, row, TaskPeriod::Today);
    for (const TaskRow& row : tables.trophies)
        trophies_.emplace_back(*this, save, row, TaskPeriod::Ever);
}

void DDbManager::updateDB() {
    // The flag lets this block run once. A second garden_.load() would append every saved plant
    // again. Migration comes first because the loads after it read the save.
    if (!std::exchange(upToDate_, true)) {
        save_.migrate();
        garden_.load();
        mailbox_.load();
    }
    noticeNewDay();
}

bool DDbManager::noticeNewDay() {
    // The order of the two tests matters: visit() records the day as a side effect, so it must not
    // run before there is a player. Once it returns true, the same day gives false, and the
    // renewal below happens once a day.
    if (!getPlayerData() || !days_.visit(engine::Clock::current().localTime().dayNumber()))
        return false;
    save_.eraseUnder(sectionOf(TaskPeriod::Today));
    renewDailyPrefs(PrefStore::getInstance(), daysPlayed());
    return true;
}

PlayerData* DDbManager::getPlayerData() {
    // The player object exists from construction on. The stored flag alone decides whether callers
    // get to see it.
    return playerCreated_.get() ? &player_ : nullptr;
}

PlayerData& DDbManager::player() {
    if (!playerCreated_.get())
        throw std::logic_error("the player is used before he is created");
    return player_;
}

PlayerData& DDbManager::createPlayerData(std::string name, std::string account) {
    // Loading comes first, so that a player already in the save is found and returned; the name
    // and account passed in are then ignored.
    updateDB();
    if (getPlayerData())
        return player_;

    const NewPlayerRow& start = Tables::current().hero.newPlayer;
    playerCreated_.set(true);
    account_.set(std::move(account));
    player_.setPlayerName(std::move(name));
    player_.receive({.coins = start.coins, .silver = start.silver});
    player_.setVitality(start.vitality);
    player_.setProvender(start.provender);
    getEquip(start.equip).setOpen(true);
    getSkill(start.skill).setOpen(true);
    getSoldier(start.troop).setOpen(true);
    // The call within updateDB came before the player existed and counted nothing. This one makes
    // the day of creation the first day played and sets up the daily preferences.
    noticeNewDay();
    return player_;
}

std::vector<SoldierData*> DDbManager::getSoldierList() {
    return listOf(troops_);
}

SoldierData& DDbManager::getSoldier(std::string_view id) {
    // The id is first turned into its family through the table, then matched against the records.
    // Ids of tier 1 and tier 3 of one family therefore lead to the same record.
    return *std::ranges::find(troops_, Tables::current().troops.at(id).family, &SoldierData::getType);
}

std::vector<SkillData*> DDbManager::getSkillList() {
    return listOf(skills_);
}

SkillData& DDbManager::getSkill(std::string_view id) {
    return required(findIn(skills_, id, &SkillData::getSkillId), "skill", id);
}

std::vector<EquipData*> DDbManager::getEquipList() {
    return listOf(equipment_);
}

EquipData& DDbManager::getEquip(std::string_view id) {
    return required(findIn(equipment_, id, &EquipData::getEquipId), "piece of equipment", id);
}

std::vector<GreatSoldierData*> DDbManager::getGreatSoldierList() {
    return listOf(generals_);
}

GreatSoldierData* DDbManager::getGreatSoldier(std::string_view id) {
    return findIn(generals_, id, &GreatSoldierData::getId);
}

std::vector<GemData*> DDbManager::getGemList() {
    std::vector<GemData*> held = listOf(gems_);
    // A record exists for every gem in the table, held or not, so those with a count of 0 are
    // dropped from this list.
    std::erase_if(held, [](const GemData* gem) { return gem->getNum() == 0; });
    return held;
}

GemData* DDbManager::getGemData(std::string_view id) {
    return findIn(gems_, id, &GemData::getId);
}

// The kinds are tried in turn, and an id that matches none of them is added to a plain counter
// under "item.". The count is added to what is there, except for equipment, where it is ignored
// because a piece is either owned or not. Resources need a player and throw without one.
void DDbManager::setGemNumAdd(std::string_view itemId, Amount count) {
    if (itemId == KProps_ID_Vit)
        player().setVitality(player().getVitality() + count);
    else if (itemId == KProps_ID_Provender)
        player().setProvender(player().getProvender() + count);
    else if (itemId == KProps_ID_Coins)
        player().setCoins(player().getCoins() + count);
    else if (itemId == KProps_ID_Silver)
        player().setSilver(player().getSilver() + count);
    else if (GemData* gem = getGemData(itemId))
        gem->setNum(gem->getNum() + count);
    else if (Tables::current().equipment.find(itemId))
        setEquipState(itemId);
    else
        Stored<Amount>(save_, fmt::format("item.{}", itemId)).add(count);
}

GemData* DDbManager::getGemCompResult(std::string_view first, std::string_view second, std::string_view third) {
    std::vector inputs{first, second, third};
    // Empty places are removed and the rest sorted, so "b", "", "a" becomes "a", "b". The
    // comparison is element by element, so a recipe in the table must itself be sorted and without
    // gaps.
    std::erase(inputs, "");
    std::ranges::sort(inputs);
    const auto found =
        std::ranges::find_if(gems_, [&](const GemData& gem) { return std::ranges::equal(gem.row().recipe, inputs); });
    // The check for no inputs is needed because an empty list equals an empty recipe and would
    // otherwise yield a gem that has none.
    return inputs.empty() || found == gems_.end() ? nullptr : &*found;
}

std::map<std::string, Illustrate> DDbManager::getIllustrate() {
    std::map<std::string, Illustrate> states;
    for (const auto& [key, value] : save_.under(kHandbook))
        states[key.substr(kHandbook.size())] = Illustrate(std::get<std::int64_t>(value));
    // Ownership is worked out from the records and written over the stored states. An open troop
    // at level 3 marks the forms of tiers 1, 2 and 3 as owned, even if the save holds a lower
    // state for them.
    for (const SoldierData& troop : troops_) {
        for (int tier = 1; troop.isOpen() && tier <= troop.getLevel(); ++tier)
            states[Tables::current().troop(troop.getType(), tier).id] = Illustrate::Owned;
    }
    for (const GreatSoldierData& general : generals_) {
        if (general.isOwned())
            states[general.getId()] = Illustrate::Owned;
    }
    return states;
}

void DDbManager::saveIllustrate(std::string_view unitId, Illustrate state) {
    // Ids that are neither a troop nor a general are ignored without an error, so callers can
    // report any unit they meet.
    const bool inHandbook = Tables::current().troops.find(unitId) || getGreatSoldier(unitId);
    Stored<Illustrate> stored(save_, fmt::format("{}{}", kHandbook, unitId));
    if (inHandbook && state > stored.get())
        stored.set(state);
}

std::optional<MonsterData> DDbManager::getMonsterFromId(std::string_view unitId) const {
    const UnitRow* unit = Tables::current().findUnit(unitId);
    return unit ? std::optional(MonsterData(*unit)) : std::nullopt;
}

LevelsSetting* DDbManager::getLevelsSettingById(std::string_view levelId) {
    const std::optional<int> number = levelNumberOf(levelId);
    return number ? &level(*number) : nullptr;
}

LevelsSetting& DDbManager::level(int number) {
    // A number of 0 or less wraps to a huge index, so at() throws for it just as for one past the
    // last level.
    return levels_.at(number - 1);
}

ExpendData DDbManager::getVitalityExpend(int playerLevel) const {
    const HeroLevelRow& row = Tables::current().hero.levels.row(playerLevel);
    return {row.vitalityCost, row.vitalityCap};
}

Amount DDbManager::getDayTaskExp(std::string_view levelId) const {
    const std::optional<int> number = levelNumberOf(levelId);
    return number ? Tables::current().battleExp.row(*number) : 0;
}

std::vector<std::string> DDbManager::levelUnits(std::string_view levelId) const {
    // Calling an empty std::function would throw, so until setLevelUnits has been called the
    // answer is an empty list, as it is for an id that names no level.
    return levelUnits_ && levelNumberOf(levelId) ? levelUnits_(levelId) : std::vector<std::string>();
}

std::int64_t DDbManager::getMaxTimeForPlant(std::string_view plantId) {
    std::int64_t latest = 0;
    for (const PlantData* plant : garden_.standing(plantId))
        latest = std::max(latest, plant->plantedAt());
    return latest;
}

std::vector<DayTaskData*> DDbManager::getDayTaskList() {
    return listOf(dailyTasks_);
}

std::vector<CupTaskData*> DDbManager::getCupTaskList() {
    std::vector<CupTaskData*> trophies = listOf(trophies_);
    // The first partition returns the part that is not claimable, and the second splits only that
    // part. Both are stable, so trophies keep their table order within each group.
    const auto rest = std::ranges::stable_partition(trophies, &TaskData::isClaimable);
    std::ranges::stable_partition(rest, std::not_fn(&TaskData::isReward));
    return trophies;
}

std::vector<LoginRewardData*> DDbManager::getLoginRewardList() {
    return listOf(days_.calendar());
}

std::vector<ContLoginData*> DDbManager::getContLoginList() {
    return listOf(days_.run());
}

} // namespace tarnvale
