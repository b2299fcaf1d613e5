#pragma once

#include "native/rules/Stats.h"

namespace tarnvale {

/// Base of the live records. The database owns them for the whole run, so a screen may keep a pointer to one; a copy
/// would only mislead, so there are none.
class Record {
public:
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

protected:
    Record() = default;
    ~Record() = default;
};

/// A record whose `stats()` can also be read one by one.
template <class Derived>
class RecordWithStats : public Record {
public:
    int getLife() const { return own().life; }
    int getAttack() const { return own().attack; }
    int getDefence() const { return own().defence; }
    int getSpeed() const { return own().speed; }
    int getDodge() const { return own().dodge; }
    int getCrit() const { return own().crit; }
    int getAgile() const { return own().agile; }

private:
    Stats own() const { return static_cast<const Derived&>(*this).stats(); }
};

/// A record that also has `statsAddition()`: its stats with everything bought for it counted in, as it fights.
template <class Derived>
class RecordWithAdditions : public RecordWithStats<Derived> {
public:
    int getLifeAddition() const { return total().life; }
    int getAttackAddition() const { return total().attack; }
    int getDefenceAddition() const { return total().defence; }
    int getSpeedAddition() const { return total().speed; }
    int getDodgeAddition() const { return total().dodge; }
    int getCritAddition() const { return total().crit; }
    int getAgileAddition() const { return total().agile; }

private:
    Stats total() const { return static_cast<const Derived&>(*this).statsAddition(); }
};

} // namespace tarnvale
