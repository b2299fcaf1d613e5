#pragma once

#include "app/common/TitleBgLayer.h"
#include "native/db/EquipData.h"

namespace tarnvale {

class EquipitemLayer;

/// The equipment screen, as its rows see it.
class EquipHost {
public:
    /// Shows the piece in the stats panel and clears every row's mark.
    virtual void showValue(EquipData& piece) = 0;
    virtual void putonEquip(EquipData& piece) = 0;
    /// Redraws every row's prices and dots.
    virtual void refreshAll() = 0;
    /// The gains of the row's piece rise over the screen.
    virtual void showText(EquipitemLayer& row) = 0;
    virtual bool dragBegan(EquipData& piece, const Touch& touch) = 0;
    virtual void dragMoved(EquipData& piece, const Touch& touch) = 0;
    virtual void dragEnded(EquipData& piece, const Touch& touch, EquipitemLayer& row) = 0;
    virtual TitleBgLayer& hostFrame() const = 0;
    /// The list, outside which the rows hear nothing.
    virtual Handle<Node> rowWindow() const = 0;

protected:
    ~EquipHost() = default;
};

/// Shows or hides the piece in a slot; the empty slot's word shows in its place.
inline void showInSlot(Node& piece, bool shown) {
    piece.setVisible(shown);
    if (Node* holder = piece.parent())
        if (const auto hint = holder->childByName("hint"))
            hint->setVisible(!shown);
}

/// The picture of a piece, small in a row and large on the gem screen.
inline std::string equipPicture(std::string_view id, std::string_view size = "") {
    return fmt::format("resources/weapon/{}{}.png", id, size);
}

} // namespace tarnvale
