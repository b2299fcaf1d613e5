// The rules that the native layer's tables must keep.
#pragma once

#include "check_tables/Findings.h"
#include "native/tables/Tables.h"

namespace check_tables {

/// The hero, equipment, gems, skills, troops and generals.
void checkFighters(const tarnvale::Content& content, Findings& findings);
/// Prices, plants, the calendar, tasks, trophies and mails.
void checkEconomy(const tarnvale::Content& content, Findings& findings);

} // namespace check_tables
