// What the troop and skill screens share: the slots along the foot of the showcase, and the list beside it.
#pragma once

#include "app/common/LayerObj.h"
#include "app/common/Shortage.h"
#include "app/objects/hero/SlotHost.h"

namespace tarnvale {

template <class Host>
class SlotScreen : public LayerObj, public Host {
public:
    explicit SlotScreen(std::string shopQuestion) : shopQuestion_(std::move(shopQuestion)) {}

    void prompt() override { offerShop(frame(), {.currency = Currency::Silver, .shopQuestion = shopQuestion_}); }
    SlotRack& slots() override { return *rack_; }
    TitleBgLayer& hostFrame() const override { return frame(); }
    Node& dragLayer() override { return *this; }
    Handle<Node> rowWindow() const override { return list_; }

    /// Uncovered again. The pages above may have changed the slots (the role hub reads them afresh from the player
    /// record) or what a row shows, so the slots and the rows are drawn again from the save, the list where it was.
    void updateValue() override {
        const float offset = list_->offset();
        rack_->resync();
        buildRows();
        list_->jumpTo(offset);
    }

protected:
    /// Builds the list's rows anew from the save; what was shown at length stays so.
    virtual void buildRows() = 0;

    /// The list beside the slots, its rows built, with the rod in `track` that follows its scrolling.
    void showList(Handle<ListView> list, Node& track, std::string_view bar) {
        list_ = std::move(list);
        buildRows();
        listScrollEvent(*list_, track, *track.require(bar));
    }

    /// The slots are the buttons in `buttons`. A tap on a locked one offers it for sale, on a filled one empties it.
    void makeSlots(Node& buttons, std::span<HeroSlot> records, SlotRules rules,
                   std::function<void()> afterEmptying = {}) {
        rack_ = std::make_unique<SlotRack>(buttons, records, std::move(rules));
        for (int slot = 1; slot <= rack_->size(); ++slot) {
            Button& button = rack_->button(slot);
            button.onTouch([this, slot, &button, afterEmptying](TouchPhase phase, const Touch&) {
                if (phase == TouchPhase::Began)
                    return magnifyAction(button);
                shrinkAction(button);
                if (phase == TouchPhase::Ended)
                    onSlotTapped(slot, afterEmptying);
            });
        }
    }

    std::unique_ptr<SlotRack> rack_;
    Handle<ListView> list_;

private:
    void onSlotTapped(int slot, const std::function<void()>& afterEmptying) {
        playSound(KSOUND::PUT);
        const HeroSlot& record = rack_->record(slot);
        if (!record.off) {
            const Price price = rack_->rules().price();
            rack_->offer(
                slot, frame(), rack_->saleQuestion(price), {}, [this] { prompt(); }, true);
        } else if (!record.id.empty()) {
            rack_->empty(slot);
            if (afterEmptying)
                afterEmptying();
        }
    }

    std::string shopQuestion_;
};

} // namespace tarnvale
