#pragma once

#include "engine/system/Service.h"
#include "native/battle/content/Looks.h"
#include "native/battle/content/Rows.h"

namespace tarnvale {
namespace battle {

/// The content of the tables under "tables/battle/", as typed rows.
struct BattleContent {
    template <class Row>
    using ById = std::map<std::string, Row, std::less<>>;

    ById<Style> styles;
    ById<SkillMoveRow> skills;
    Move frenzy;
    Move revival;
    ById<ChampionRow> champions;
    Table<DifficultyRow> difficulties;
    Table<RankRow> ranks;
    Table<LevelRow> levels;
    DuelRows duel;
    Looks looks;

    /// Reads every table through `Files`. Throws `engine::Error`, naming the file.
    static BattleContent read();

    /// Throws `engine::Error` when there is none of that name.
    const Style& style(std::string_view name) const;
    /// The row for any rank, between those of the table.
    RankRow rank(int rank) const;
    int rankOf(int level, int difficulty) const { return level + difficulties.row(difficulty).ranks; }
};

} // namespace battle

/// The running game's battle content. It needs no save, only `Files`.
class BattleTables : public engine::Service<BattleTables>, public battle::BattleContent {
public:
    BattleTables() : BattleContent(read()) {}

    static const BattleTables& current() { return Service::current(); }
};

/// The unit whose portrait a level's page shows. Throws `std::out_of_range` for an id that names no level.
const std::string& Diary_Target(std::string_view levelId);
/// Everybody who is fought in a level; nobody for an id that names none.
std::vector<std::string> unitsOfLevel(std::string_view levelId);

} // namespace tarnvale
