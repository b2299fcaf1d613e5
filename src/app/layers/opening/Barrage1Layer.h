#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The storm of viewers' comments that blows over the opening's mock loading screen, and goes by itself.
class Barrage1Layer : public LayerObj {
protected:
    void onCreate() override;
};

} // namespace tarnvale
