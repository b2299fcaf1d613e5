#pragma once

#include "native/battle/model/HeroControl.h"

namespace tarnvale::battle {

/// A bird crossing the sky, or tumbling out of it.
struct Bird {
    int id = 0;
    Place place;
    Place before;
    float speed = 0; ///< negative to the left
    bool hit = false;
};

/// The birds that cross the sky and pay coins to a hero who jumps at them.
class Birds {
public:
    /// How near along the field the hero must be to hit one.
    static constexpr float kReach = 110;

    Birds(World& world, HeroControl& control, int coins) : world_(world), control_(control), coins_(coins) {}

    void step();

    std::span<const Bird> all() const { return birds_; }
    int caught() const { return caught_; }

private:
    void release();
    void bringDown(Bird& bird);

    World& world_;
    HeroControl& control_;
    int coins_;
    std::vector<Bird> birds_;
    int released_ = 0;
    int caught_ = 0;
    float nextIn_ = 2;
};

} // namespace tarnvale::battle
