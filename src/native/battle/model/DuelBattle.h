#pragma once

#include "native/battle/model/Battle.h"

namespace tarnvale::battle {

/// The hero alone against bosses, stage after stage. He carries his wounds along, less what he mends in between.
class DuelBattle : public Battle {
public:
    DuelBattle(Army army, DuelPlan plan, std::uint64_t seed);

    void setWidth(float width) override;
    /// Stands the hero and the bosses of `stage` in their corners, where they wait for `begin`.
    void prepare(int stage);
    /// Does nothing unless a stage is waiting.
    void begin();

    int stagesWon() const { return stagesWon_; }
    bool won() const override { return phase_ == Phase::Winning || (phase_ == Phase::Over && hero().alive()); }
    int stars() const override;

private:
    enum class Phase { Over, Waiting, Fighting, Winning, Losing };

    void direct() override;
    void judge();

    const DuelPlan plan_;
    Phase phase_ = Phase::Over;
    int stage_ = 0;
    int stagesWon_ = 0;
    int bossesDown_ = 0;
    float pause_ = 0;
};

} // namespace tarnvale::battle
