// The rules that the tables must keep.
#pragma once

#include "app/configs/GameTables.h"
#include "check_tables/Findings.h"
#include "native/tables/Tables.h"

namespace check_tables {

/// The hero, equipment, gems, skills, troops and generals.
void checkFighters(const tarnvale::Content& content, Findings& findings);
/// Prices, plants, the calendar, tasks, trophies and mails.
void checkEconomy(const tarnvale::Content& content, Findings& findings);

/// The opening's talk, and that the dice never offers a forbidden name.
void checkOpening(Findings& findings);
/// The draws' pools and the chests.
void checkPrizes(const tarnvale::AppContent& app, const tarnvale::Content& content, Findings& findings);
/// All the tables under "app/", and that they agree with the native layer's.
void checkAppContent(const tarnvale::AppContent& app, const tarnvale::Content& content, Findings& findings);

} // namespace check_tables
