#pragma once

#include "app/common/LayerObj.h"
#include "app/configs/Store.h"

namespace tarnvale {

/// The shop: the goods of one of four tabs, as cards in a row.
class StoreLayer : public LayerObj {
public:
    StoreLayer() { setName("StoreLayer"); }

    /// Shows a tab's goods.
    void select(StoreTab tab);

protected:
    void onCreate() override;

private:
    void initializeStoreList(StoreTab tab);

    Handle<ListView> list_;
    Rect listFrame_; ///< Where the list stands in the layout, at its full width.
    std::vector<Handle<Node>> tabs_;
};

} // namespace tarnvale
