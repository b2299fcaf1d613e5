#pragma once

#include "native/battle/model/Wounds.h"

namespace tarnvale::battle {

/// Carries every aimed blow to where it lands, and finds whom it touches.
class Hazards {
public:
    Hazards(World& world, Wounds& wounds) : world_(world), wounds_(wounds) {}

    void add(Hazard hazard);
    void clear() { hazards_.clear(); }
    void step();

    std::span<const Hazard> all() const { return hazards_; }

private:
    void wait(Hazard& hazard);
    void setOff(Hazard& hazard);
    void travel(Hazard& hazard);
    void land(Hazard& hazard);
    void touch(Hazard& hazard, Span span);
    void summon(const Hazard& hazard);
    void showBurst(const Hazard& hazard);

    World& world_;
    Wounds& wounds_;
    std::vector<Hazard> hazards_;
    std::vector<Unit*> victims_; ///< kept between calls to spare the allocation
    int lastId_ = 0;
};

} // namespace tarnvale::battle
