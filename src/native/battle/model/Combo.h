#pragma once

#include "native/battle/model/Performer.h"

namespace tarnvale::battle {

/// Counts the hero's hits in a row, and rewards each milestone once a battle with a frenzy. The controls leave the
/// screen for a frenzy, so it is short, it plays itself, and nothing can hurt him during it.
class Combo {
public:
    static constexpr std::array kMilestones{15, 45, 80};
    /// The seconds without a hit after which the count starts over.
    static constexpr float kPatience = 3;

    Combo(World& world, Performer& performer, const Move& frenzy)
        : world_(world), performer_(performer), frenzy_(frenzy) {}

    void step();
    /// Ends a frenzy early, as it must before anything else takes the screen.
    void endFrenzy();

    int best() const { return best_; }

private:
    void beginFrenzy();

    World& world_;
    Performer& performer_;
    const Move& frenzy_;
    int hitsSeen_ = 0;
    int count_ = 0;
    int best_ = 0;
    float patience_ = 0;
    float frenzyLeft_ = 0;
};

} // namespace tarnvale::battle
