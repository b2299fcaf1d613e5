/*
 * Lists the shop's goods one tab at a time. A tap on a tab goes through select, which marks the
 * tab and refills the one shared list from the store table. The list is then fitted to its cards
 * within the frame noted at creation.
 */
#include "app/layers/rewards/StoreLayer.h"

#include "app/configs/GameTables.h"
#include "app/objects/rewards/StoreObject.h"

#include <algorithm>

namespace tarnvale {
namespace {

constexpr int kLayoutZ = 50;
constexpr std::string_view kTabNames[] = {"gift", "gold", "copper", "prop"};

} // namespace

void StoreLayer::onCreate() {
    const auto layout = loadLayout("resources/csb/StoreLayer.csb");
    layout->setZ(kLayoutZ);
    const auto background = layout->require("storebg");
    list_ = background->require<ListView>("storelist");
    // Noted before the first tab is chosen, because each refill resizes and moves the list.
    listFrame_ = {list_->position(), list_->contentSize()};
    shieldTouches();
    for (std::size_t index = 0; index < std::size(kTabNames); ++index) {
        const auto tab = background->require(kTabNames[index]);
        tabs_.push_back(tab);
        // Names count from 0 and tabs from 1, so "copper" at index 2 selects StoreTab(3).
        onTap(tab, kNoPress, [this, index] { select(StoreTab(index + 1)); });
    }
    select(StoreTab::Gifts);
}

void StoreLayer::select(StoreTab tab) {
    for (std::size_t index = 0; index < tabs_.size(); ++index)
        tabs_[index]->require("icon")->setVisible(StoreTab(index + 1) == tab);
    initializeStoreList(tab);
}

void StoreLayer::initializeStoreList(StoreTab tab) {
    list_->clear();
    for (const StoreRow& row : tables().StoreInfo)
        if (row.propType == tab)
            list_->append(create<StoreObject>(row, *this));
    // A tab of fewer cards than the panel holds has them in its middle, not at its left.
    float cards = 0;
    for (const Handle<Node>& card : list_->items())
        cards += card->contentSize().width;
    // In a frame 1000 wide, three cards of 200 make a list of 600 that starts 200 further right;
    // six cards come to 1200 and are held to 1000.
    const float width = std::min(cards, listFrame_.width);
    list_->setContentSize({width, listFrame_.height});
    list_->setPosition({listFrame_.x + (listFrame_.width - width) / 2, listFrame_.y});
    list_->jumpTo(0);
}

} // namespace tarnvale
