#pragma once

#include "app/common/LayerObj.h"
#include "app/common/Toast.h"
#include "app/objects/hero/GeneralEntry.h"

namespace tarnvale {

/// The card of a general in a queue: it raises his level for coins, never past the hero's, or to the top at once
/// by the paid one-tap upgrade, and his step for duplicate cards of him.
class GreatSoldierUpgrade : public LayerObj, public ObserverLayer {
public:
    GreatSoldierUpgrade(GeneralEntry entry, CardKey key) : entry_(std::move(entry)), key_(key) {}

    void highLight(bool on);
    Size getWH() const;

    /// Coins for the next level, and cards for the next step.
    Amount levelCost() const;
    Amount stepCost() const;

protected:
    void onCreate() override;

private:
    void redraw();
    void levelUp();
    void stepUp();
    void raiseToTop();
    void greyLevelControls();
    void greyStepControl();
    static void spent(Button& button);
    /// The card's own word, which fades on it.
    /// A word over the card; a newer one takes the place of the one still showing.
    void toast(std::string_view text);
    void burst();

    GeneralEntry entry_;
    CardKey key_;
    bool upgradeOff = false;
    Handle<Layout> layout_;
    Handle<Toast> toast_;
};

} // namespace tarnvale
