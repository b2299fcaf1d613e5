#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The hero showing off what he wears, on black, until the player taps.
class HeroPoseLayer : public LayerObj {
public:
    static constexpr int kZ = 2000;

    HeroPoseLayer() : LayerObj(kBlack) {}

protected:
    void onCreate() override;
};

} // namespace tarnvale
