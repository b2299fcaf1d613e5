/*
 * Draws a row of battle slots from their records and writes changes to the player record through
 * the functions in rules_. The arrays records_, buttons_ and holders_ share one index, slot - 1,
 * and a record with off set to true is an open slot. After fill, empty or open, resync rereads the
 * records, moves each holder to where its id now stands and draws every slot. offer only asks; its
 * callback charges and then calls open.
 */
#include "app/objects/hero/SlotRack.h"

#include "app/common/CommonUtil.h"
#include "app/common/Currencies.h"
#include "engine/system/Log.h"

namespace tarnvale {
namespace {

constexpr std::string_view kEmptyLook = "UI_itembg.png";
constexpr std::string_view kFilledLook = "UI_selectitembg.png";
constexpr std::string_view kLockedLook = "UI_lock.png";

// The pattern is known only at run time, so it needs fmt::runtime to get past the compile-time
// check; a malformed one throws when it is used.
std::string withPrice(const std::string& pattern, Amount price) {
    return fmt::format(fmt::runtime(pattern), price);
}

} // namespace

// records_ is only a view, so the caller's records must outlive the rack. holders_ has one null
// entry for each slot until a holder claims it.
SlotRack::SlotRack(Node& buttons, std::span<HeroSlot> records, SlotRules rules)
    : records_(records), rules_(std::move(rules)), holders_(records.size()) {
    for (const HeroSlot& record : records_)
        buttons_.push_back(buttons.require<Button>(record.name));
}

void SlotRack::drawAll() {
    for (int slot = 1; slot <= size(); ++slot) {
        HeroSlot& slotRecord = record(slot);
        Button& slotButton = button(slot);
        if (!slotRecord.off) {
            slotButton.setPictures(kLockedLook, kLockedLook, kEmptyLook);
            slotButton.require("icon")->setVisible(false);
            slotButton.setAvailable(true);
        } else if (slotRecord.id.empty()) {
            showOpenEmpty(slot);
        } else if (!rules_.owned(slotRecord.id)) {
            // The id goes from both places: with the record cleared too, slotOf no longer finds it
            // and a later keep does not enter it again.
            rules_.leave(slotRecord.id);
            slotRecord.id.clear();
            showOpenEmpty(slot);
        } else {
            showHolding(slot, slotRecord.id);
        }
    }
}

void SlotRack::resync() {
    // Holders are paired with their ids before reread, because reread rewrites the records those
    // ids come from. If A, B, C lose B and come back as A, C, the holder of C moves from slot 3 to
    // slot 2.
    std::vector<std::pair<std::string, Handle<SlotHolder>>> held;
    for (int slot = 1; slot <= size(); ++slot)
        if (const auto holder = holders_[std::size_t(slot) - 1]; holder && !record(slot).id.empty())
            held.emplace_back(record(slot).id, holder);
    rules_.reread();
    for (int slot = 1; slot <= size(); ++slot) {
        // Empty ids were left out of held, so an empty slot finds nothing here and gets a null
        // holder.
        const auto found = std::ranges::find(held, record(slot).id, &decltype(held)::value_type::first);
        holders_[std::size_t(slot) - 1] = found == held.end() ? nullptr : found->second;
    }
    drawAll();
}

// An empty id matches the first slot that holds nothing, closed slots included, so ask with a real
// id.
std::optional<int> SlotRack::slotOf(std::string_view id) const {
    for (int slot = 1; slot <= size(); ++slot)
        if (record(slot).id == id)
            return slot;
    return std::nullopt;
}

std::optional<int> SlotRack::firstFreeOpen() const {
    for (int slot = 1; slot <= size(); ++slot)
        if (record(slot).off && record(slot).id.empty())
            return slot;
    return std::nullopt;
}

std::optional<int> SlotRack::firstClosed() const {
    for (int slot = 1; slot <= size(); ++slot)
        if (!record(slot).off)
            return slot;
    return std::nullopt;
}

std::optional<int> SlotRack::targetFor(Rect area) const {
    for (int slot = 1; slot <= size(); ++slot)
        if (record(slot).off && button(slot).boundsOnScreen().intersects(area))
            return slot;
    return std::nullopt;
}

void SlotRack::claim(int slot, SlotHolder& holder) {
    // The cast goes across from SlotHolder to Node, so the holder must also be a Node; otherwise
    // it gives null. The icon is drawn from the record, which is why fill writes the id before it
    // calls this.
    holders_[std::size_t(slot) - 1] = Handle<Node>(dynamic_cast<Node*>(&holder)).as<SlotHolder>();
    showHolding(slot, record(slot).id);
}

void SlotRack::fill(int slot, SlotHolder& holder, std::string_view id) {
    HeroSlot& slotRecord = record(slot);
    if (!slotRecord.id.empty())
        if (const auto previous = holders_[std::size_t(slot) - 1])
            previous->leaveSlot();
    slotRecord.id = id;
    claim(slot, holder);
    keep(ids());
}

void SlotRack::empty(int slot) {
    showOpenEmpty(slot);
    if (const auto holder = holders_[std::size_t(slot) - 1])
        holder->leaveSlot();
    record(slot).id.clear();
    holders_[std::size_t(slot) - 1] = nullptr;
    keep(ids());
}

void SlotRack::open(int slot) {
    record(slot).off = true;
    rules_.openOne();
    resync();
}

std::vector<std::string> SlotRack::ids() const {
    std::vector<std::string> held;
    for (int slot = 1; slot <= size(); ++slot)
        held.push_back(record(slot).id);
    return held;
}

// saved returns a vector of its own, so leave can change the player record while the loop runs.
// Taking everything out before entering the ids again sets their order and drops gaps: A, empty, C
// is entered as A, C.
void SlotRack::keep(const std::vector<std::string>& ids) {
    // Ids beyond the open slots are never shown nor taken into battle; they go with the rest.
    for (const std::string& id : rules_.saved())
        rules_.leave(id);
    for (const std::string& id : ids)
        if (!id.empty())
            rules_.enter(id);
    resync();
}

void SlotRack::offer(int slot, TitleBgLayer& frame, const std::string& question, std::function<void()> afterOpening,
                     std::function<void()> onShort, bool affirms) {
    // One price is read for both the question and the charge, so the player pays what was shown.
    const Price price = rules_.price();
    // The money is counted when OK is pressed: what was spent meanwhile elsewhere is not there any more.
    const auto buy = [this, slot, price, home = Handle(&frame), afterOpening = std::move(afterOpening),
                      onShort = std::move(onShort), affirms] {
        // The slot may have been opened while the dialog stood, and is not paid for twice.
        if (record(slot).off)
            return false;
        if (!player().canAfford(price)) {
            playSound(KSOUND::NO);
            if (onShort)
                onShort();
            return false;
        }
        if (!consumption(price, rules_.saleReason))
            return false;
        open(slot);
        if (home)
            home->resTitle->updateValue();
        if (afterOpening)
            afterOpening();
        return affirms;
    };
    ask(frame, withPrice(question, price.amount), buy);
}

std::string SlotRack::saleQuestion(Price price) const {
    return price.currencyType == Currency::Silver ? rules_.saleQuestionSilver : rules_.saleQuestionCoins;
}

std::string SlotRack::roomQuestion(Price price) const {
    return price.currencyType == Currency::Silver ? rules_.roomQuestionSilver : rules_.roomQuestionCoins;
}

void SlotRack::showHolding(int slot, std::string_view id) {
    Button& slotButton = button(slot);
    slotButton.setPictures(kFilledLook, kFilledLook, kEmptyLook);
    slotButton.setAvailable(true);
    const auto icon = slotButton.require<Sprite>("icon");
    icon->setPicture(rules_.icon(id));
    icon->setVisible(true);
    if (rules_.showsSkillMark)
        slotButton.require("button_icon")->setVisible(true);
}

void SlotRack::showOpenEmpty(int slot) {
    Button& slotButton = button(slot);
    // The pictures are the same three as in showHolding; availability and the hidden icon make the
    // difference.
    slotButton.setPictures(kFilledLook, kFilledLook, kEmptyLook);
    slotButton.setAvailable(false);
    slotButton.require("icon")->setVisible(false);
    if (rules_.showsSkillMark)
        slotButton.require("button_icon")->setVisible(false);
}

} // namespace tarnvale
