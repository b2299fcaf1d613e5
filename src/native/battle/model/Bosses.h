#pragma once

#include "native/battle/model/Performer.h"

namespace tarnvale::battle {

/// What makes a boss more than a big soldier: its announced moves, and its rage when it is nearly beaten.
class Bosses {
public:
    /// The share of its life below which a boss is enraged.
    static constexpr float kRageBelow = 0.35f;

    Bosses(World& world, Performer& performer) : world_(world), performer_(performer) {}

    Unit& bringOn(const Fighter& fighter, float x);
    void step();

private:
    struct Mind {
        Unit* boss = nullptr;
        float patience = 0; ///< seconds until its next announced move
        int featsMade = 0;
    };

    void enrage(Mind& mind);
    void announceNext(Mind& mind);

    World& world_;
    Performer& performer_;
    std::vector<Mind> minds_;
};

} // namespace tarnvale::battle
