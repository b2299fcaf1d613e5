#pragma once

#include "engine/animation/Skeleton.h"
#include "native/battle/model/Unit.h"

namespace tarnvale::battle {

/// The animated body of a unit. It picks its animation from the unit's state, and bends the time of an attack so that
/// the picture connects at the very step at which the blow does.
class Figure : public engine::Skeleton {
public:
    Figure(std::string_view base, const Unit& unit) : Skeleton(base), unit_(unit) {}

    void follow(bool cheering);
    /// Lights it up for an instant.
    void flash();
    /// How fast its animation runs just now.
    double rate() const { return rate_; }

private:
    enum class Pose { None, Waiting, Walking, Jumping, Dashing, Performing, Reeling, Dying, Cheering };

    void onCreate() override;
    Pose choosePose(bool cheering) const;
    void strike(Pose pose);
    double chooseRate() const;
    /// `wanted` if the skeleton has it, and otherwise `usual`.
    std::string_view either(std::string_view wanted, std::string_view usual) const;

    const Unit& unit_;
    Pose pose_ = Pose::None;
    int performance_ = 0;
    engine::Seconds impact_{}; ///< where in the present animation it connects
    engine::Seconds length_{};
    double rate_ = 1;
    float flash_ = 0;
};

} // namespace tarnvale::battle
