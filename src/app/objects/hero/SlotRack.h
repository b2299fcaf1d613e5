// The battle slots of the troop and skill screens: the buttons along the bottom of the showcase, what each holds, and
// the row or panel whose troop or skill stands in it.
#pragma once

#include "app/common/TitleBgLayer.h"
#include "app/data/HeroInfo.h"

#include <span>

namespace tarnvale {

/// A row or panel whose troop or skill can stand in a slot. It is told when a slot lets it go.
class SlotHolder {
public:
    /// Its troop or skill has left its slot: it may be placed again.
    virtual void leaveSlot() = 0;

protected:
    ~SlotHolder() = default;
};

/// What differs between the troops' slots and the skills'.
struct SlotRules {
    std::function<std::string(std::string_view id)> icon; ///< The picture of what stands in a slot.
    std::function<bool(std::string_view id)> owned;
    std::function<void(std::string_view id)> enter; ///< Tells the player record.
    std::function<void(std::string_view id)> leave;
    std::function<std::vector<std::string>()> saved; ///< What the player record holds, in slot order.
    std::function<void()> reread; ///< Fills the records, and the copy that says what is owned, from the save again.
    std::function<int()> grid;    ///< How many slots the player record has open.
    std::function<void()> openOne;
    std::function<Price()> price;
    std::string saleReason; ///< What a slot's purchase is reported as.
    std::string fullNotice; ///< When every slot is open and taken.
    /// The questions of the slot's own sale and of a row that found no room, with "{}" for the price.
    std::string saleQuestionSilver, saleQuestionCoins;
    std::string roomQuestionSilver, roomQuestionCoins;
    bool showsSkillMark = false; ///< A skill's slot also shows "button_icon".
};

class SlotRack : public engine::Tracked {
public:
    /// The buttons are the children of `buttons` that the records name.
    SlotRack(Node& buttons, std::span<HeroSlot> records, SlotRules rules);

    int size() const { return int(records_.size()); }
    /// Slots count from 1.
    HeroSlot& record(int slot) const { return records_[std::size_t(slot) - 1]; }
    Button& button(int slot) const { return *buttons_[std::size_t(slot) - 1]; }
    const SlotRules& rules() const { return rules_; }

    /// Draws every slot from its record. A slot that names what the player does not own is emptied, here and in
    /// the player record.
    void drawAll();
    /// Reads the records from the player record again and draws every slot from them; each row or panel keeps the
    /// slot of its troop or skill, wherever that now stands.
    void resync();

    std::optional<int> slotOf(std::string_view id) const;
    std::optional<int> firstFreeOpen() const;
    std::optional<int> firstClosed() const;
    /// The first open slot whose button `area`, on the screen, overlaps.
    std::optional<int> targetFor(Rect area) const;

    /// A row or panel built for what the slot holds claims it.
    void claim(int slot, SlotHolder& holder);
    /// Puts `id` into an open slot, in place of what it held, and tells the player record. The player record holds
    /// no gaps, so after any change the slots close up to show what it holds.
    void fill(int slot, SlotHolder& holder, std::string_view id);
    /// Takes out what the slot holds.
    void empty(int slot);
    /// The slot is bought: it stands open and empty.
    void open(int slot);

    /// Asks whether to buy `slot` with `question` (a pattern for the price), and charges on OK. Returns the dialog.
    /// `onShort` runs when the money is not there when OK is pressed.
    void offer(int slot, TitleBgLayer& frame, const std::string& question, std::function<void()> afterOpening,
               std::function<void()> onShort, bool affirms);
    /// The question of the slot's own sale, or of a row that found no room, for this price.
    std::string saleQuestion(Price price) const;
    std::string roomQuestion(Price price) const;

private:
    std::vector<std::string> ids() const;
    /// Writes `ids`, one a slot, into the player record in that order, and shows what it then holds.
    void keep(const std::vector<std::string>& ids);
    void showHolding(int slot, std::string_view id);
    void showOpenEmpty(int slot);

    std::span<HeroSlot> records_;
    SlotRules rules_;
    std::vector<Handle<Button>> buttons_;
    std::vector<Handle<SlotHolder>> holders_;
};

} // namespace tarnvale
