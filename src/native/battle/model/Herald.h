#pragma once

#include "native/battle/model/World.h"

#include <set>

namespace tarnvale::battle {

/// Reports arrivals and the life of those who have a bar of their own. Every report costs the game a sound and an
/// animation, so a flurry of small hits is told as one.
class Herald {
public:
    explicit Herald(World& world) : world_(world) {}

    /// Tells what has changed since the last call. A last breath is always told at once.
    void step();

private:
    struct Watch {
        const Unit* unit = nullptr;
        float life = 0; ///< as last told
        int percent = 100;
        float hush = 0; ///< seconds until it is worth telling again
    };

    void greet(const Unit& unit);

    World& world_;
    std::vector<Watch> watches_;
    std::set<std::string_view> met_;
    int lastGreeted_ = 0;
};

} // namespace tarnvale::battle
