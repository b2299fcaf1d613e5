// How a row or a panel takes touches: its icon is dragged onto a slot, and a tap elsewhere on it does the row's own
// thing. The list under it still scrolls, except while an icon is dragged.
#pragma once

#include "app/objects/hero/SlotRack.h"

namespace tarnvale {

struct SlotDragParams {
    Handle<SlotRack> rack;
    Handle<Node> screen;           ///< Holds the dragged picture.
    Handle<Node> window;           ///< Touches outside it, where the list has scrolled the card away, are not heard.
    Handle<Node> icon;             ///< Where a drag begins.
    std::function<bool()> canDrag; ///< Whether what the icon shows may be placed now.
    std::function<std::string()> picture;
    /// Where a tap begins: the row's background, or for a panel anywhere else.
    std::function<bool(Vec2 screen)> tapArea;
    int cancellingMoves = 10; ///< The move that turns a tap into a scroll.
    std::function<void(int slot)> drop;
    std::function<void()> tap;
};

/// Listens on `layer`, which lies over the row or panel.
void attachSlotDrag(Node& layer, SlotDragParams params);

/// The burst of light over a strengthened or mutated icon.
void updateParticle(Node& icon);

} // namespace tarnvale
