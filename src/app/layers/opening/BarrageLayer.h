#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// Viewers' comments from the table `barrage`, crossing the screen in random sizes and colours. It is modal, and goes
/// when the last has crossed.
class BarrageLayer : public LayerObj {
protected:
    void onCreate() override;

private:
    /// One comment's way across, from the middle of the screen.
    struct Pass {
        int row;
        float from;     ///< Where it starts, just off one edge.
        float distance; ///< How far it goes: the screen's width and its own, either way.
        float width;
        Seconds wait;
        Seconds crossing;

        float xAt(Seconds time) const;
    };

    void launch(const std::string& comment, int number);
    /// Whether `pass` would print over a comment already on its way.
    bool meetsAnother(const Pass& pass) const;

    int launched_ = 0;
    int crossing_ = 0;
    std::vector<Pass> passes_;
};

} // namespace tarnvale
