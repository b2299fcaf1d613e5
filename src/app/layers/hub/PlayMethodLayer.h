#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The four pictures that teach the battle. They cover everything until the last one is tapped.
class PlayMethodLayer : public LayerObj {
protected:
    void onCreate() override;
};

} // namespace tarnvale
