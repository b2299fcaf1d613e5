#pragma once

#include "app/common/LayerObj.h"
#include "app/objects/hero/GeneralEntry.h"

namespace tarnvale {

/// The famous generals: every one of them as a card in a list, the figure and strike of one on the left, the
/// provender that feeds him, and the two battle queues. Here generals are bought, placed into a queue, previewed,
/// and raised on their cards.
class GreatSoldierLayer : public LayerObj, public ObserverLayer {
public:
    /// Back from the garden or the shop: the rations, and the general who fasts without them, are drawn again.
    void updateValue() override;
    void ListenEvent(Observer id, const std::any& payload) override;

    /// The queue shown, 1 or 2.
    Queue currentQueue = Queue::First;

protected:
    void onCreate() override;

private:
    void buildList();
    void buildCards();
    /// The figure and strike of the queue shown.
    void drawLeftSide();
    void drawProvender();
    /// The figure and strike of this general, or none.
    void showGeneral(const std::string& id);
    void switchQueue();
    void showOtherQueue();
    void place(CardKey key);
    void purchase(const GeneralPurchase& offer);
    void preview();

    GeneralEntry* entry(CardKey key);
    CardKey keyOf(std::string_view id) const;

    std::vector<GeneralEntry> BaseList_;
    CardKey selectKey_ = 0;
    CardKey searchKey_ = 0;
    bool cropHandleOne_ = true;
    Handle<Layout> layout_;
    Handle<Node> bg_;
    Handle<ListView> list_;
    Handle<Node> man_;
    Handle<Sprite> headIcon_;
    Handle<Label> skillTitle_;
    Handle<Label> skillText_;
    std::vector<Handle<Node>> cards_;
};

} // namespace tarnvale
