// One row of the battle's tables from its JSON. Each throws `engine::Error` for what it cannot make sense of.
#pragma once

#include "engine/system/Document.h"
#include "native/battle/content/Rows.h"

namespace tarnvale::battle {

Style readStyle(const engine::Json& json);
Move readSpecialMove(const engine::Json& json);
SkillMoveRow readSkillMove(const engine::Json& json);
ChampionRow readChampion(const engine::Json& json);

LevelRow readLevel(const engine::Json& json);
RankRow readRank(const engine::Json& json);
DuelRows readDuel(const engine::Json& json);

/// The word that tables use for a troop family, which is also the name of its style.
std::string_view wordFor(Family family);
/// "GW005" for "duck2". Anything else is taken for an id already.
std::string unitNamed(std::string_view word);
std::string_view wordFor(Status status);

} // namespace tarnvale::battle
