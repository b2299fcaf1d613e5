#pragma once

#include "check_tables/Findings.h"
#include "native/battle/content/BattleTables.h"
#include "native/tables/Tables.h"

namespace check_tables {

/// Fighting styles, skills, strikes, ranks, levels and the duel.
void checkBattles(const tarnvale::Content& content, const tarnvale::battle::BattleContent& battles, Findings& findings);

} // namespace check_tables
