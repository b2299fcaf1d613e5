// The rows of the tables under "tables/battle/".
#pragma once

#include "native/battle/model/Setup.h"
#include "native/rules/Stats.h"
#include "native/rules/Table.h"

namespace tarnvale::battle {

/// What a skill does at its first level, and how that grows.
struct SkillMoveRow {
    Move move;
    float growth = 0;
    float extraTimes = 0;
};

/// How a general, or the 武灵, fights.
struct ChampionRow {
    std::string style;
    Move strike;
    std::string text; ///< what the generals screen says of the strike, whose name is its title
    std::string follower;
    std::optional<Stats> stats; ///< only for one who is not among the generals
    int attackDistance = 0;
};

/// The growth that a player is meant to have.
struct Progress {
    int hero = 1;
    std::vector<std::string> pieces;
    int pieceLevel = 1;
    std::vector<std::string> skills;
    int skillLevel = 1;
    std::vector<std::string> troops;
    int strengthen = 0;
    std::string general;
    int generalLevel = 1;
};

/// A point on the curve of difficulty.
struct RankRow {
    int rank = 1;
    Stats enemy; ///< the life, attack and defence of a plain rat
    Progress intended;
};

struct DifficultyRow {
    int ranks = 0;      ///< added to the level's number
    float soldiers = 1; ///< multiplies every squad
    float reward = 1;
};

struct SquadRow {
    std::string unit;
    int count = 1;
};

struct WaveRow {
    std::vector<SquadRow> squads;
    Entry entry = Entry::Ahead;
    bool raids = false;
};

struct LevelTaskRow {
    TaskPlan plan; ///< without what depends on the difficulty: fighters and rewards
    std::vector<WaveRow> waves;
    std::vector<std::string> bosses;
    float might = 1;  ///< multiplies the life of each boss
    std::string ward; ///< a unit, or empty for the common traveller
    float pace = 1;   ///< of the ward
};

/// What can stand in a level. The gates always do.
struct ObstacleSort {
    std::string_view word;
    std::string_view unit;
    ObstacleKind kind{};
    Side side{};
    std::string_view style;
    float toughness = 1; ///< its life, in plain rats
};

struct ObstacleRow {
    const ObstacleSort* sort = nullptr;
    float position = 0;
};

struct LevelRow {
    int level = 0;
    std::string target; ///< the unit whose portrait the level's page shows
    std::vector<ObstacleRow> obstacles;
    std::vector<LevelTaskRow> tasks;

    /// Everybody who is fought in it, each once.
    std::vector<std::string> enemies() const;
};

struct StageRow {
    int stage = 0;
    int rank = 1;
    std::vector<std::string> bosses;
};

struct DuelRows {
    Table<float> might; ///< by the number of bosses in the stage
    Table<float> force;
    Table<StageRow> stages;
};

} // namespace tarnvale::battle
