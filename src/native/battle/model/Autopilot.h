#pragma once

#include "native/battle/model/Birds.h"
#include "native/battle/model/Motion.h"

namespace tarnvale::battle {

/// Automatic play. It has the player's controls and no others, and a person's need of a moment to react.
class Autopilot {
public:
    Autopilot(World& world, HeroControl& control, const Hazards& hazards, const Motion& motion)
        : world_(world), control_(control), hazards_(hazards), motion_(motion) {}

    void setOn(bool on);
    void step(std::span<const Bird> birds);

private:
    void noticeDangers();
    bool isSafe(float x) const;
    void evade();
    int chooseWay() const;
    const Unit* chooseFoe() const;
    bool facesThorns(int way) const;
    bool canCatch(const Bird& bird, int way) const;
    void askForHelp();
    const Unit& hero() const { return *world_.hero; }

    World& world_;
    HeroControl& control_;
    const Hazards& hazards_;
    const Motion& motion_;
    bool on_ = false;
    std::vector<Span> dangers_;
    float soonest_ = 0; ///< seconds until the first of the dangers that the hero stands in strikes
    float nextRequest_ = 0;
};

} // namespace tarnvale::battle
