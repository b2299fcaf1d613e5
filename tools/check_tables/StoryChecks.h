#pragma once

#include "app/configs/GameTables.h"
#include "check_tables/Findings.h"
#include "native/battle/content/BattleTables.h"
#include "native/tables/Tables.h"

namespace check_tables {

/// The battles' dialogues: that they belong to tasks that exist, that every level has one, that whoever speaks has a
/// figure, and that every line fits its bubble or the phone.
void checkStory(const tarnvale::AppContent& app, const tarnvale::Content& content,
                const tarnvale::battle::BattleContent& battles, Findings& findings);

} // namespace check_tables
