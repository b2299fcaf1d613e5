#pragma once

#include "native/db/Record.h"
#include "native/save/Stored.h"

namespace tarnvale {

/// A day of the run of consecutive logins.
class ContLoginData : public Record {
public:
    ContLoginData(int day, const Stored<int>& runLength, Stored<int>& markedDay)
        : day_(day), runLength_(runLength), markedDay_(markedDay) {}

    /// Whether the run has reached this day.
    bool isOpen() const { return day_ <= runLength_.get(); }
    /// Whether this is the day just reached, and the player has not been greeted for it yet.
    bool getCurrent() const { return markedDay_.get() == day_; }
    void setCurrent(bool current) {
        if (current != getCurrent())
            markedDay_.set(current ? day_ : 0);
    }

private:
    int day_;
    const Stored<int>& runLength_;
    Stored<int>& markedDay_;
};

} // namespace tarnvale
