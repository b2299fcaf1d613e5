#include "app/layers/rewards/StoreLayer.h"

#include "app/configs/GameTables.h"
#include "app/objects/rewards/StoreObject.h"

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
    shieldTouches();
    for (std::size_t index = 0; index < std::size(kTabNames); ++index) {
        const auto tab = background->require(kTabNames[index]);
        tabs_.push_back(tab);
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
    list_->jumpTo(0);
}

} // namespace tarnvale
