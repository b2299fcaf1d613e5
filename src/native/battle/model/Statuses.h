#pragma once

#include "native/battle/model/Move.h"

#include <array>

namespace tarnvale::battle {

/// The statuses that one unit is under.
class Statuses {
public:
    bool any() const { return active_ != 0; }
    bool has(Status status) const { return active_ & bit(status); }
    /// 0 for a status that the unit is not under.
    float strength(Status status) const { return has(status) ? slots_[int(status)].strength : 0; }

    /// Statuses do not add up: the longer time and the greater strength hold.
    void add(Status status, float seconds, float strength);
    /// Lets the shield take what it can of `damage`, and returns the rest.
    float absorb(float damage);
    void remove(Status status) { active_ &= ~bit(status); }
    void clear() { active_ = 0; }
    void step();

private:
    struct Slot {
        float seconds = 0;
        float strength = 0;
    };

    static constexpr unsigned bit(Status status) { return 1u << int(status); }

    std::array<Slot, kStatusCount> slots_;
    unsigned active_ = 0;
};

} // namespace tarnvale::battle
