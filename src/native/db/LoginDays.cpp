/*
 * Counts the days played and moves both the login calendar and the run of consecutive days
 * forward. visit() drives it all, and the calendar and run entries watch the shared counters by
 * reference.
 */
#include "native/db/LoginDays.h"

#include "native/rules/Limits.h"
#include "native/tables/Tables.h"

namespace tarnvale {
namespace {

constexpr std::string_view kClaimedCells = "calendar.claimed.";

} // namespace

LoginDays::LoginDays(Save& save)
    : save_(save),
      lastDay_(save, "days.last"),
      daysPlayed_(save, "days.played"),
      cellsReached_(save, "calendar.reached"),
      runLength_(save, "run.length"),
      markedRunDay_(save, "run.marked") {
    const Table<CalendarRow>& cells = Tables::current().calendar;
    for (int day = 1; day <= cells.size(); ++day)
        calendar_.emplace_back(cells.row(day), day, cellsReached_,
                               Stored<bool>(save, fmt::format("{}{}", kClaimedCells, day)));
    for (int day = 1; day <= kLoginRunDays; ++day)
        run_.emplace_back(day, runLength_, markedRunDay_);
}

bool LoginDays::visit(int dayNumber) {
    // The first visit counts whatever its number. After that, a clock set back counts nothing
    // until it passes the last day seen.
    if (daysPlayed() > 0 && dayNumber <= lastDay_.get())
        return false;

    // After day 100, day 101 lengthens a run that is below the limit, while day 102 starts again
    // at 1, as does the day after a full run. It needs the old lastDay_, which is therefore
    // updated last.
    const bool runGoesOn = dayNumber == lastDay_.get() + 1 && runLength_.get() < kLoginRunDays;
    runLength_.set(runGoesOn ? runLength_.get() + 1 : 1);
    markedRunDay_.set(runLength_.get());
    advanceCalendar();
    daysPlayed_.add(1);
    lastDay_.set(dayNumber);
    return true;
}

// A full calendar waits until every cell is claimed, so that starting it again takes nothing away.
void LoginDays::advanceCalendar() {
    if (cellsReached_.get() < std::ssize(calendar_)) {
        cellsReached_.add(1);
    } else if (std::ranges::all_of(calendar_, &LoginRewardData::isReward)) {
        save_.eraseUnder(kClaimedCells);
        // The visit that restarts the calendar also reaches its first cell.
        cellsReached_.set(1);
    }
}

} // namespace tarnvale
