#pragma once

#include "native/db/ContLoginData.h"
#include "native/db/LoginRewardData.h"

#include <deque>

namespace tarnvale {

/// The days on which the player has come: the login calendar and the run of consecutive days.
class LoginDays {
public:
    explicit LoginDays(Save& save);

    /// Counts the day if its number is later than any seen before, and says whether it was.
    bool visit(int dayNumber);
    int daysPlayed() const { return daysPlayed_.get(); }

    std::deque<LoginRewardData>& calendar() { return calendar_; }
    std::deque<ContLoginData>& run() { return run_; }

private:
    void advanceCalendar();

    Save& save_;
    Stored<int> lastDay_;
    Stored<int> daysPlayed_;
    Stored<int> cellsReached_;
    Stored<int> runLength_;
    Stored<int> markedRunDay_;
    std::deque<LoginRewardData> calendar_;
    std::deque<ContLoginData> run_;
};

} // namespace tarnvale
