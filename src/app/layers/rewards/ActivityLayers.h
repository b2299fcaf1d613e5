// The hub's entry popups, one mechanism for all six, and the two offer pages of the story's frames.
#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ScreenRegistry.h"
#include "app/objects/rewards/Offers.h"

namespace tarnvale {

/// What a tap on a popup's picture does.
enum class PictureTap { Nothing, Sound, Shop };

/// One of the hub's entry popups.
struct PopupRow {
    std::string_view layout;
    int alpha;
    std::string_view offKey; ///< Ticked, the popup is not queued again.
    PictureTap pictureTap;
    const Offer* offer = nullptr; ///< What its buy button sells; none for an announcement.
    bool shopFirst = false;       ///< Where the shortage mode offers the shop, the buy button opens it.
    bool oncePerDay = false;      ///< It is grey once today's purchase is made.
    std::span<const Prize> prizes = {};
};

/// A popup over the hub: a picture with a box that stops it, a close button and, for most, an offer.
class ActivityLayer : public LayerObj {
public:
    explicit ActivityLayer(const PopupRow& row) : row_(row) {}

protected:
    void onCreate() override;

private:
    void buy();
    void openShop();

    const PopupRow& row_;
};

/// Unlimited vitality, offered when a battle cannot start for want of it.
class VitvlityKingLayer : public LayerObj {
protected:
    void onCreate() override;
};

/// VIP 1, offered when a sweep is asked for below it.
class VIP1Layer : public LayerObj {
protected:
    void onCreate() override;
};

void registerActivityScreens(ScreenRegistry& screens);

} // namespace tarnvale
