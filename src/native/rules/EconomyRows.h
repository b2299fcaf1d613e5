// The rows that say what things cost and what the player is given.
#pragma once

#include "native/rules/Price.h"
#include "native/rules/Table.h"

#include <variant>

namespace tarnvale {

/// What generals of one star grade cost.
struct GeneralPrices {
    int star = 0;
    Amount buy = 0;       ///< Silver.
    Table<Amount> levels; ///< Coins, by the level to leave.
    Table<Amount> steps;  ///< Cards, by the step to leave.
};

/// Every price, as a bare amount; `DPriceData` knows the currencies.
struct PriceList {
    Amount equipBuy = 0;
    Amount skillAddSlot = 0;
    Amount soldierBuy = 0;
    Amount soldierAddSlot = 0;
    Table<Amount> soldierVariation;      ///< By the tier to leave.
    Table<Amount> equipStrengthen;       ///< By the level to leave.
    Table<Amount> skillUpgrade;          ///< By the level to leave.
    Table<Table<Amount>> soldierUpgrade; ///< By tier, then by the strengthen level to reach.
    Table<GeneralPrices> generals;       ///< From the lowest star grade up.
};

/// A kind of garden plant. Times are in seconds.
struct PlantRow {
    std::string id;
    std::string name;
    int cycle = 0;
    int maxNum = 0;
    int provision = 0;
    int ripeAfter = 0;
    int witherAfter = 0;
};

enum class LoginRewardType { Coins = 1, Silver, Exp, Item, Provender };

/// A cell of the login calendar.
struct CalendarRow {
    LoginRewardType type = LoginRewardType::Coins;
    std::string propId;
    Amount num = 0;
    int duple = 0; ///< The VIP level from which it pays double; 0 for never.
};

/// What a task or a package pays.
struct Payout {
    Amount exp = 0;
    Amount coins = 0;
    Amount silver = 0;
};

/// Something that happens in the game and that tasks count. Saves hold these numbers.
enum class TaskEvent {
    Online = 0, ///< Fifteen minutes played.
    TroopSummoned = 1,
    SkillCast = 2,        ///< The argument is the skill's id.
    ChallengeStarted = 5, ///< A duel or a trials run.
    LevelFirstCleared = 6,
    SilverSpent = 12,
    AllGemsSet = 16,
    GemComposed = 17, ///< Reported plainly for every gem, and once more with its id for the rarest.
    BattleEntered = 21,
    PlantHarvested = 100, ///< The plants report this themselves.
};

/// A figure that tasks read off the player's records.
enum class TaskRecord {
    DaysPlayed,
    HeroLevel,
    LevelsCleared,
    HardLevelsCleared,
    Stars,
    TroopsOwned,
    BestTroopTier,
    SkillsOwned,
    BestSkillLevel,
    BestEquipLevel,
    GeneralsOwned,
    BestGeneralLevel,
    BestGeneralStep,
};

/// A daily task or a trophy.
struct TaskRow {
    std::string id;
    std::string name;
    std::variant<TaskEvent, TaskRecord> measure;
    std::string argument; ///< Only events reported with it count; empty for all.
    Amount goal = 0;
    Payout payout;
};

/// One of the two daily stamina mails.
struct StaminaMailRow {
    std::string title;
    std::string content;
    std::string item;
    Amount num = 0;
};

} // namespace tarnvale
