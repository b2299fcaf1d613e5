#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// How far the run of days played in a row has come; the whole run recruits a general, once.
class ContinuousLogLayer : public LayerObj {
public:
    static constexpr std::string_view kBonusGeneral = "GW042";

    /// Fireworks over the running scene.
    void Effect();

protected:
    void onCreate() override;
};

/// Gives the bonus of a whole run, if it is whole and the bonus has not been given; returns whether it gave it.
bool giveRunBonus();

} // namespace tarnvale
