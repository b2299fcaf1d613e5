#pragma once

#include "app/objects/hero/SlotRack.h"

namespace tarnvale {

/// The troop or skill screen, as the rows and the panel that stand in its slots see it.
class SlotHost {
public:
    /// The question whose OK leads to the shop.
    virtual void prompt() = 0;
    virtual SlotRack& slots() = 0;
    virtual TitleBgLayer& hostFrame() const = 0;
    /// Where a dragged icon is drawn.
    virtual Node& dragLayer() = 0;
    /// The list, outside which the rows hear nothing.
    virtual Handle<Node> rowWindow() const = 0;

protected:
    ~SlotHost() = default;
};

} // namespace tarnvale
