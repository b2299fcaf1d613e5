// What the rows and tiles of the equipment and gem screens ask of the screen that they stand in.
#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

class EquipitemLayer;
class GemitemLayer;

/// The equipment screen, as its rows see it.
class EquipHost : public LayerObj {
public:
    /// Shows the piece in the stats panel and takes the highlight off every row.
    virtual void showValue(EquipData& equip) = 0;
    virtual void putonEquip(EquipData& equip) = 0;
    /// Redraws the prices, texts and red dots of every row.
    virtual void refreshAll() = 0;
    /// The gains of the row's piece since its last upgrade, rising from its name.
    virtual void showText(EquipitemLayer& row) = 0;

    // The drag of a row's picture: whether it starts, the finger's moves, and where it ended.
    virtual bool dragBegan(EquipData& equip, const Touch& touch) = 0;
    virtual void dragMoved(EquipData& equip, const Touch& touch) = 0;
    virtual void dragEnded(EquipData& equip, const Touch& touch, EquipitemLayer& row) = 0;
};

/// A screen that shows the gems held as a grid of tiles, which may be held down and dragged.
class GemHost : public LayerObj {
public:
    virtual bool dragBegan(GemData& gem, const Touch& touch) = 0;
    virtual void dragMoved(GemData& gem, const Touch& touch) = 0;
    virtual void dragEnded(GemData& gem, const Touch& touch, GemitemLayer& tile) = 0;
};

} // namespace tarnvale
