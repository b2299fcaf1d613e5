/*
 * Keeps a troop's card in step with the battle slots, for both the list row and the detail panel.
 * The host's rack records which troop id stands in which slot, and a card claims its slot there
 * when it is drawn. A tap and a drop both fill the slot in the rack first and then call
 * showSlotted, so that the record and the look change together.
 */
#include "app/objects/hero/CorpsCard.h"

#include "app/common/CommonUtil.h"

namespace tarnvale {
namespace {

constexpr std::string_view kPlainLook = "UI_listitembg.png";

} // namespace

void CorpsCard::leaveSlot() {
    button_->setAvailable(true);
    bg_->setPicture(kPlainLook);
    showOneKey(false);
}

// Finds the troop by comparing its id with each slot's record. An owned troop found in none keeps
// its present look, since this never resets it; leaveSlot does that.
void CorpsCard::drawSlotState(std::string_view buyLook) {
    SlotRack& slots = host().slots();
    if (object_->isOpen())
        for (int slot = 1; slot <= slots.size(); ++slot)
            if (slots.record(slot).id == object_->getId()) {
                slots.claim(slot, *this);
                showSlotted();
            }
    if (!object_->isOpen()) {
        button_->setPictures(buyLook, buyLook);
        button_->setAvailable(true);
    }
    icon_->setPicture(iconPath());
}

void CorpsCard::showSlotted() {
    bg_->setPicture(slottedLook());
    button_->setAvailable(false);
    // At the top there is nothing left to raise, so the one-tap upgrade is not offered.
    showOneKey(object_->getStrengthenNum() < kMaxStrengthen);
}

// Returns a slot only if the troop was placed at once. With no free open slot it shows the limit
// message or offers to open the first closed one, and returns nothing either way.
std::optional<int> CorpsCard::placeByTap(std::function<void()> afterBuyingSlot) {
    SlotRack& slots = host().slots();
    if (const std::optional<int> slot = slots.firstFreeOpen()) {
        slots.fill(*slot, *this, object_->getId());
        showSlotted();
        return slot;
    }
    if (player().getCorpsGrid() >= kMaxTroopSlots) {
        frame().addChild(CommonUtil::confirm({"佣兵栏数目已达上限，请整理当前使用的佣兵！"}));
    } else if (const std::optional<int> closed = slots.firstClosed()) {
        const Price price = slots.rules().price();
        // The last callback copies the screen's pointer instead of capturing the card, so it
        // doesn't need the card to be alive.
        slots.offer(
            *closed, frame(), slots.roomQuestion(price), std::move(afterBuyingSlot), [host = host_] { host->prompt(); },
            false);
    }
    return std::nullopt;
}

void CorpsCard::attachDrag(Node& cover, Handle<Node> window, std::function<bool(Vec2)> tapArea, int cancellingMoves,
                           std::function<void()> tap) {
    attachSlotDrag(cover, {.rack = &host().slots(),
                           .screen = &host().dragLayer(),
                           .window = std::move(window),
                           .icon = icon_,
                           .canDrag = [this] { return object_->isOpen() && !isSlotted(); },
                           .picture = [this] { return iconPath(); },
                           .tapArea = std::move(tapArea),
                           .cancellingMoves = cancellingMoves,
                           .drop =
                               [this](int slot) {
                                   host().slots().fill(slot, *this, object_->getId());
                                   showSlotted();
                               },
                           .tap = std::move(tap)});
}

} // namespace tarnvale
