#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// Viewers' comments from the table `barrage`, crossing the screen in random sizes and colours. It is modal, and goes
/// when the last has crossed.
class BarrageLayer : public LayerObj {
protected:
    void onCreate() override;

private:
    void launch(const std::string& comment, int number);

    int crossing_ = 0;
};

} // namespace tarnvale
