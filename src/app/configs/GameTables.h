#pragma once

#include "app/configs/Chests.h"
#include "app/configs/Guide.h"
#include "app/configs/Handbook.h"
#include "app/configs/Levels.h"
#include "app/configs/Preload.h"
#include "app/configs/ProvenderTalk.h"
#include "app/configs/Raffle.h"
#include "app/configs/Roster.h"
#include "app/configs/Store.h"
#include "app/configs/Story.h"
#include "engine/system/Service.h"
#include "native/rules/Table.h"

namespace tarnvale {

/// The tables under "tables/app/" that several features read. A table that only one feature reads is that feature's.
struct AppContent {
    Guide guide;

    // Loading.
    Table<std::string> loadingText;
    std::map<std::string, std::vector<PreloadRow>> sceneRes; ///< By the scene's class name.

    // The battlefields, by level number.
    Table<int> MapSort;
    Table<std::vector<std::string>> mapResList; ///< The names of the sheets.

    /// The skeletons, under `spineRootPath`, of the ids for which the native layer names none.
    std::map<std::string, std::string, std::less<>> convertIDToSpine;

    // The story levels.
    Table<std::map<std::string, LevelRecord, std::less<>>> Levels; ///< By group, then by level id.
    Table<Table<std::string>> LevelsId;                            ///< By group, then by position in it.
    Table<int> LevelsIdSort;                                       ///< By level number: its position in its group.

    // What is sold and given.
    Table<StoreRow> StoreInfo;
    Table<RewardPageRow> RewardAllInfo;
    Table<InlayPrice> gemInExp;     ///< By gem level.
    Table<VipMailRow> vipDayReward; ///< By VIP level.

    // The chests after a victory.
    std::map<ChestKind, Table<ChestTypeRow>> lotteryBox;
    std::map<ChestKind, std::map<ChestItemType, Table<ChestItemRow>>> lotteryBoxInfo;

    // Skills, troops and generals.
    Table<SkillNameRow> skillName;
    std::map<std::string, Table<SkillInfoRow>, std::less<>> skillInfo; ///< By skill id, then by level.
    Table<CorpsNameRow> corpsName;
    std::vector<HandbookRow> handbook;
    std::map<Sex, Table<ForageTalkRow>> EatForageTalkList;
    std::map<Sex, std::vector<std::string>> greatSoldierSex;

    /// What is said in the story's battles.
    StoryTable GameConfig_Story;

    // The treasure draws.
    Table<RaffleRow> raffleList;
    Table<RaffleRow> raffleAdvList;

    /// Reads every table through `Files`. Throws `engine::Error`, naming the file.
    static AppContent read();

    /// Throws `std::out_of_range` when there is no such level.
    const LevelRecord& level(int levelNumber) const;

    const SkillNameRow* getSkillObject(std::string_view skillId) const { return skillName.find(skillId); }
    const CorpsNameRow* getCorpsObject(std::string_view troopId) const { return corpsName.find(troopId); }

    /// What the general says when he is `percent` full: one line, or none outside 0 to 100.
    std::vector<GeneralTalk> getGreatSoldierTalkList(const std::string& generalId, int percent) const;
};

/// The running game's `AppContent`.
class GameTables : public engine::Service<GameTables>, public AppContent {
public:
    GameTables() : AppContent(read()) {}
};

inline const AppContent& tables() {
    return GameTables::current();
}

} // namespace tarnvale
