// What the troop row, the troop's detail panel and the skill row share: an icon, a button that puts what they show
// into a battle slot, and the background that tells whether it stands in one.
#pragma once

#include "app/objects/hero/SlotDrag.h"
#include "app/objects/hero/SlotHost.h"

namespace tarnvale {

class SlotCard : public Node, public SlotHolder {
public:
    explicit SlotCard(SlotHost& host) : host_(&host) {}

    void leaveSlot() override;

    Handle<Button> button_; ///< Into battle, or buy while it is not owned.
    Handle<Sprite> bg_;

protected:
    /// What the card puts into a slot.
    virtual std::string slotId() const = 0;
    virtual bool owned() const = 0;
    /// Below its top level, a card in a slot offers the one-tap upgrade.
    virtual bool belowTop() const = 0;
    /// The background of one that stands in a slot.
    virtual std::string_view slottedLook() const = 0;
    /// A row's one-tap upgrade shows only while it stands in a slot below the top level.
    virtual void showOneKey(bool) {}

    SlotHost& slotHost() const { return *host_; }
    TitleBgLayer& frame() const { return host_->hostFrame(); }
    std::string iconPath() const { return host_->slots().rules().icon(slotId()); }
    bool isSlotted() const { return host_->slots().slotOf(slotId()).has_value(); }

    /// Claims the slots that hold it, and shows the buy look while it is not owned.
    void drawSlotState(std::string_view buyLook);
    /// It stands in a slot now.
    void showSlotted();
    /// Into the first free slot; without one, the notice that all are taken or the offer of another slot. Returns the
    /// slot.
    std::optional<int> placeByTap(std::function<void()> afterBuyingSlot = {});
    /// Lets the icon be dragged onto a slot. `tapArea` says where a tap on the card begins.
    void attachDrag(Node& cover, Handle<Node> window, std::function<bool(Vec2)> tapArea, int cancellingMoves,
                    std::function<void()> tap);

    Handle<Sprite> icon_;

private:
    SlotHost* host_;
};

} // namespace tarnvale
