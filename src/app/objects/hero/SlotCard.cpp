/*
 * Keeps a card's look in step with the battle slots, which the cards reach through their host's
 * SlotRack. A tap or a drop fills a slot under slotId() and then calls showSlotted(); leaveSlot()
 * takes that look back. Pictures, ownership and the top level come from the deriving card.
 */
#include "app/objects/hero/SlotCard.h"

#include "app/common/CommonUtil.h"

namespace tarnvale {
namespace {

constexpr std::string_view kPlainLook = "UI_listitembg.png";

} // namespace

void SlotCard::leaveSlot() {
    button_->setAvailable(true);
    bg_->setPicture(kPlainLook);
    showOneKey(false);
}

void SlotCard::drawSlotState(std::string_view buyLook) {
    SlotRack& slots = host_->slots();
    if (owned())
        for (int slot = 1; slot <= slots.size(); ++slot)
            if (slots.record(slot).id == slotId()) {
                // Slots count from 1 to size() inclusive, and there is no break, so each slot with
                // this id is claimed, not just the first.
                slots.claim(slot, *this);
                showSlotted();
            }
    if (!owned()) {
        button_->setPictures(buyLook, buyLook);
        // Kept available because the same button buys what is not owned yet.
        button_->setAvailable(true);
    }
    icon_->setPicture(iconPath());
}

void SlotCard::showSlotted() {
    bg_->setPicture(slottedLook());
    button_->setAvailable(false);
    showOneKey(belowTop());
}

std::optional<int> SlotCard::placeByTap(std::function<void()> afterBuyingSlot) {
    SlotRack& slots = host_->slots();
    if (const std::optional<int> slot = slots.firstFreeOpen()) {
        slots.fill(*slot, *this, slotId());
        showSlotted();
        return slot;
    }
    // With 5 slots in the rack, a grid() of 5 or more brings the notice, 1 to 4 offers the first
    // closed slot if there is one, and 0 does neither.
    const int grid = slots.rules().grid();
    if (grid >= slots.size()) {
        frame().addChild(CommonUtil::confirm({slots.rules().fullNotice}));
    } else if (const std::optional<int> closed = slots.firstClosed(); closed && grid >= 1) {
        const Price price = slots.rules().price();
        slots.offer(
            *closed, frame(), slots.roomQuestion(price), std::move(afterBuyingSlot), [host = host_] { host->prompt(); },
            false);
    }
    // An offer may have been made, but this call has placed nothing.
    return std::nullopt;
}

void SlotCard::attachDrag(Node& cover, Handle<Node> window, std::function<bool(Vec2)> tapArea, int cancellingMoves,
                          std::function<void()> tap) {
    // Whether it may be dragged, and its picture, are passed as functions and asked at the touch,
    // since ownership, slot and id can change after attaching.
    attachSlotDrag(cover, {.rack = &host_->slots(),
                           .screen = &host_->dragLayer(),
                           .window = std::move(window),
                           .icon = icon_,
                           .canDrag = [this] { return owned() && !isSlotted(); },
                           .picture = [this] { return iconPath(); },
                           .tapArea = std::move(tapArea),
                           .cancellingMoves = cancellingMoves,
                           .drop =
                               [this](int slot) {
                                   host_->slots().fill(slot, *this, slotId());
                                   showSlotted();
                               },
                           .tap = std::move(tap)});
}

} // namespace tarnvale
