// What the troop row and the troop's detail panel share: the troop, its icon, its into-battle button and its place
// in the battle slots.
#pragma once

#include "app/objects/hero/CorpsHost.h"
#include "app/objects/hero/Mutation.h"
#include "app/objects/hero/SlotDrag.h"

namespace tarnvale {

class CorpsCard : public Node, public SlotHolder, public Mutant {
public:
    CorpsCard(SoldierData& troop, CorpsHost& host) : object_(&troop), host_(&host) {}

    SoldierData& troop() const override { return *object_; }
    Node& corpsIcon() const override { return *icon_; }
    void leaveSlot() override;

    SoldierData* object_;
    Handle<Button> button_; ///< Into battle, or buy while the troop is not owned.
    Handle<Sprite> bg_;

protected:
    /// The background of a troop that stands in a slot.
    virtual std::string_view slottedLook() const = 0;
    /// The row's one-tap upgrade shows only while the troop stands in a slot below the top level.
    virtual void showOneKey(bool) {}

    CorpsHost& host() const { return *host_; }
    TitleBgLayer& frame() const { return host_->hostFrame(); }
    std::string iconPath() const { return "resources/icon/" + object_->getId() + ".png"; }

    /// Claims the slots that hold the troop, and shows the buy look while it is not owned.
    void drawSlotState(std::string_view buyLook);
    /// The troop is in `slot` now.
    void showSlotted();
    /// Into the first free slot; without one, the limit notice or the offer of another slot. Returns the slot.
    std::optional<int> placeByTap(std::function<void()> afterBuyingSlot = {});
    /// Lets the icon be dragged onto a slot. `tapArea` says where a tap on the card begins.
    void attachDrag(Node& cover, Handle<Node> window, std::function<bool(Vec2)> tapArea, int cancellingMoves,
                    std::function<void()> tap);
    bool isSlotted() const { return host_->slots().slotOf(object_->getId()).has_value(); }

    Handle<Sprite> icon_;

private:
    CorpsHost* host_;
};

} // namespace tarnvale
