#pragma once

#include "native/battle/model/World.h"

namespace tarnvale::battle {

/// Feeds a task's waves onto the field, at the pace at which the player deals with them.
class Waves {
public:
    explicit Waves(World& world) : world_(world) {}

    /// `waves` must outlive the battle.
    void begin(std::span<const Wave> waves, Goal goal);
    void step();

    /// Where somebody who comes from that direction steps onto the field.
    float entranceOf(Entry entry);

private:
    struct Recruit {
        const Fighter* fighter = nullptr;
        const Wave* wave = nullptr;
    };

    bool nextIsDue() const;
    void muster(const Wave& wave);
    void sendIn(Recruit recruit);

    World& world_;
    std::span<const Wave> waves_;
    bool repeat_ = false;
    float shortestGap_ = 0;
    std::size_t mustered_ = 0;
    float sinceLast_ = 0;
    std::deque<Recruit> waiting_;
    float nextRecruit_ = 0;
};

} // namespace tarnvale::battle
