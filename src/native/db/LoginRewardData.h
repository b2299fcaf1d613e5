#pragma once

#include "native/db/Record.h"
#include "native/rules/EconomyRows.h"
#include "native/save/Stored.h"

namespace tarnvale {

/// A cell of the login calendar. Its reward is the caller's to grant.
class LoginRewardData : public Record {
public:
    LoginRewardData(const CalendarRow& row, int day, const Stored<int>& daysReached, Stored<bool> claimed)
        : row_(row), day_(day), daysReached_(daysReached), claimed_(std::move(claimed)) {}

    /// The day, from 1.
    int getId() const { return day_; }
    LoginRewardType getType() const { return row_.type; }
    const std::string& getPropId() const { return row_.propId; }
    Amount getNum() const { return row_.num; }
    /// The VIP level from which it pays double; 0 for never.
    int getDuple() const { return row_.duple; }

    bool isCan() const { return day_ <= daysReached_.get() && !isReward(); }
    bool isReward() const { return claimed_.get(); }
    /// Marks the cell claimed, if it can be.
    void getReward() {
        if (isCan())
            claimed_.set(true);
    }

private:
    const CalendarRow& row_;
    int day_;
    const Stored<int>& daysReached_;
    Stored<bool> claimed_;
};

} // namespace tarnvale
