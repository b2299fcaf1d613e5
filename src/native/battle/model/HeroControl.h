#pragma once

#include "native/battle/model/Performer.h"

namespace tarnvale::battle {

/// The hero as the player steers him. He attacks by himself whatever is in reach; moving away, jumping and dashing
/// break an attack off, so the controls always answer at once.
class HeroControl {
public:
    static constexpr float kDashLength = 290;

    HeroControl(World& world, Performer& performer) : world_(world), performer_(performer) {}

    /// A move button goes down: 1 is right, -1 left. The second of two quick presses dashes.
    void press(int direction);
    void release() { steering_ = 0; }
    /// Holds a direction, or none with 0, and never dashes.
    void steer(int direction) { steering_ = direction; }
    void jump();
    void dash(int direction);
    /// False when he is in no state to.
    bool cast(const Move& skill);
    /// Slashes out of a jump although no foe is in reach.
    void swipe();

    bool canDash() const { return dashRest_ == 0 && canAct(); }
    void step();

private:
    bool canAct() const;
    const Unit* foeInReach() const;
    Unit& hero() const { return *world_.hero; }

    World& world_;
    Performer& performer_;
    int steering_ = 0;
    int lastPress_ = 0;
    float doubleTap_ = 0; ///< seconds for which another press of `lastPress_` dashes
    float dashRest_ = 0;
    float chainKept_ = 0; ///< seconds until the chain starts over
};

} // namespace tarnvale::battle
