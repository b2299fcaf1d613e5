#pragma once

#include "app/common/LayerObj.h"
#include "app/configs/Store.h"

namespace tarnvale {

/// A card of the shop: one good, its picture, its price and the button that buys it.
class StoreObject : public Widget {
public:
    static constexpr Size kSize{315, 535};

    /// `shop` is the page that the card stands on; it hosts the card's questions.
    StoreObject(const StoreRow& row, LayerObj& shop);

    /// Buys the card's good with real money, through the platform.
    void callPay();

protected:
    void onCreate() override;

private:
    void buyWithSilver();
    /// Pays in silver, once the player has said yes.
    void deliver();
    /// Shows what the save says of the bonus badge and the button.
    void showState();

    const StoreRow& object_;
    Handle<LayerObj> parent_;
    Handle<Layout> layout_;
    Handle<Button> button_;
    Handle<Sprite> badge_;
};

} // namespace tarnvale
