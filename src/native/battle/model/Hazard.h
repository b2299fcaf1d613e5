#pragma once

#include "native/battle/model/Unit.h"

#include <algorithm>

namespace tarnvale::battle {

/// One repetition of a blow, from the moment it is aimed until it has landed.
struct Hazard {
    int id = 0;
    const Move* move = nullptr;
    const Blow* blow = nullptr;
    Unit* owner = nullptr;
    int performance = 0; ///< the serial of the owner's performance that it belongs to
    Side against{};
    int facing = 1;
    float attack = 0;

    /// Until it sets off, it keeps `offset` from this unit. An announced one follows nobody, so it can be avoided.
    const Unit* follows = nullptr;
    float offset = 0;
    Place origin;    ///< where it sets off
    float x = 0;     ///< where it will land or, while it travels, where it is
    float lastX = 0; ///< a step ago

    bool announced = false;
    float delay = 0;   ///< seconds from its aiming to its setting off
    float elapsed = 0; ///< since its aiming
    bool underWay = false;
    bool spent = false;
    std::vector<const Unit*> struck;

    /// Seconds until it can first hurt.
    float timeLeft() const { return delay + blow->flight - elapsed; }

    /// What it covers when it is at `centre`.
    Span spanAt(float centre) const {
        const float near = centre + float(facing) * blow->from;
        const float far = centre + float(facing) * blow->to;
        return {std::min(near, far), std::max(near, far)};
    }

    /// What it covers on the way from `start` to `end`.
    Span sweep(float start, float end) const {
        return {spanAt(std::min(start, end)).left, spanAt(std::max(start, end)).right};
    }

    /// All the ground that it still threatens.
    Span danger() const { return sweep(x, blow->travels() ? origin.x + float(facing) * blow->range : x); }
};

} // namespace tarnvale::battle
