#pragma once

#include "native/db/EquipData.h"
#include "native/db/Garden.h"
#include "native/db/GemData.h"
#include "native/db/LevelsSetting.h"
#include "native/db/LoginDays.h"
#include "native/db/Mailbox.h"
#include "native/db/MonsterData.h"
#include "native/db/PlayerData.h"
#include "native/db/SkillData.h"
#include "native/db/SoldierData.h"
#include "native/db/TaskData.h"
#include "native/tables/Tables.h"

namespace tarnvale {

/// How well the handbook knows a unit. Saves hold these numbers.
enum class Illustrate { Hidden = 0, Seen = 1, Owned = 2 };

/// The game database: the player and everything he owns, has done and is owed.
///
/// A change is visible at once and reaches the disk with the rest of its frame. Lists are fresh vectors of live
/// records, never null. A lookup that gives a reference throws `std::out_of_range` for an id that names nothing; one
/// that gives a pointer gives null.
class DDbManager : public engine::Service<DDbManager> {
public:
    /// Names the units met in a story level, given its id.
    using LevelUnits = std::function<std::vector<std::string>(std::string_view levelId)>;

    explicit DDbManager(Save& save);

    static DDbManager& getShareInstance() { return current(); }

    /// Migrates the save, reads its plants and mails, and notices a new day. Before it, only the levels' progress
    /// should be read.
    void updateDB();
    /// Renews everything daily if the local date is later than any seen before, and says whether it was. The hub
    /// calls this as it is built.
    bool noticeNewDay();
    int daysPlayed() const { return days_.daysPlayed(); }
    /// Has this frame written even while the save is waiting out a failed write.
    void saveUserInfo() { save_.hurry(); }

    /// Null until the player is created.
    PlayerData* getPlayerData();
    /// For all that runs after the opening story. Throws `std::logic_error` while there is no player.
    PlayerData& player();
    /// Gives the player what he starts with. A player who exists already is left as he is.
    PlayerData& createPlayerData(std::string name, std::string account = "ss");

    std::vector<SoldierData*> getSoldierList();
    /// The id of any of a family's tiers names its one record.
    SoldierData& getSoldier(std::string_view id);
    std::vector<SkillData*> getSkillList();
    SkillData& getSkill(std::string_view id);
    std::vector<EquipData*> getEquipList();
    EquipData& getEquip(std::string_view id);
    /// Marks the piece owned.
    void setEquipState(std::string_view equipId) { getEquip(equipId).setOpen(true); }
    std::vector<GreatSoldierData*> getGreatSoldierList();
    GreatSoldierData* getGreatSoldier(std::string_view id);

    /// The gems of which at least one is held.
    std::vector<GemData*> getGemList();
    GemData* getGemData(std::string_view id);
    /// Grants an item: a gem goes into the bag, a resource ("P0001" to "P0004") to the player's total, and a piece of
    /// equipment becomes owned.
    void setGemNumAdd(std::string_view itemId, Amount count);
    /// Holds at least one of the gem.
    void addGemToList(GemData& gem) { gem.setNum(std::max<Amount>(gem.getNum(), 1)); }
    /// Holds none of the gem.
    void removeGemToList(GemData& gem) { gem.setNum(0); }
    /// What the gems compose to, in any order, or null. An empty id is an empty place.
    GemData* getGemCompResult(std::string_view first, std::string_view second, std::string_view third = "");

    /// The troop forms and generals that are not hidden.
    std::map<std::string, Illustrate> getIllustrate();
    /// Only ever raises a unit's state. The battle reports every unit it fields as `Seen`.
    void saveIllustrate(std::string_view unitId, Illustrate state);
    std::optional<MonsterData> getMonsterFromId(std::string_view unitId) const;

    LevelsSetting* getLevelsSettingById(std::string_view levelId);
    LevelsSetting& level(int number);
    ExpendData getVitalityExpend(int playerLevel) const;
    /// The experience that a sweep of the level pays.
    Amount getDayTaskExp(std::string_view levelId) const;
    /// The waves are the battle's, which says here once who is in them.
    void setLevelUnits(LevelUnits units) { levelUnits_ = std::move(units); }
    std::vector<std::string> levelUnits(std::string_view levelId) const;

    std::vector<PlantData*> getPlantsList() { return garden_.standing(); }
    /// The template of a type, 1 to 7; it is not stored.
    PlantData newPlant(int type, std::int64_t unixTime = 0) { return {*this, save_, type, unixTime}; }
    PlantData& addPlant(int type, std::int64_t unixTime) { return garden_.add(type, unixTime); }
    int countPlants(std::string_view plantId) { return int(garden_.standing(plantId).size()); }
    /// The latest planting time among them; 0 when there is none.
    std::int64_t getMaxTimeForPlant(std::string_view plantId);

    std::vector<MailData*> getMailList() { return mailbox_.list(); }
    MailData& createMail(Letter letter) { return mailbox_.send(std::move(letter)); }
    void setMailState(StaminaMail mail, MailState state) { mailbox_.setState(mail, state); }

    std::vector<DayTaskData*> getDayTaskList();
    /// The claimable trophies, then the unfinished, then the claimed.
    std::vector<CupTaskData*> getCupTaskList();
    std::vector<LoginRewardData*> getLoginRewardList();
    std::vector<ContLoginData*> getContLoginList();

private:
    Save& save_;
    bool upToDate_ = false;
    Stored<std::string> account_;
    Stored<bool> playerCreated_;
    PlayerData player_;
    std::deque<SoldierData> troops_;
    std::deque<SkillData> skills_;
    std::deque<EquipData> equipment_;
    std::deque<GreatSoldierData> generals_;
    std::deque<GemData> gems_;
    std::deque<LevelsSetting> levels_;
    std::deque<TaskData> dailyTasks_;
    std::deque<TaskData> trophies_;
    Garden garden_;
    Mailbox mailbox_;
    LoginDays days_;
    LevelUnits levelUnits_;
};

} // namespace tarnvale
