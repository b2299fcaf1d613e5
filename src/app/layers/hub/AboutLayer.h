#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The page that tells the game's version, and whose typefaces and instruments it uses.
class AboutLayer : public LayerObj {
protected:
    void onCreate() override;
};

} // namespace tarnvale
