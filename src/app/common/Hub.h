#pragma once

#include "engine/system/Handle.h"

#include <optional>
#include <string>

namespace tarnvale {

class ResTitleLayer;

/// The valley behind the camp, which the opening story ends on too.
inline constexpr std::string_view kHubBackground = "resources/UI/UI_gameMainbg.png";

/// The home hub, as the screens that are opened on it see it. They find it with `ancestor<Hub>()`.
class Hub {
public:
    engine::Handle<ResTitleLayer> resTitle;
    /// Whether a troop stands on the hub.
    bool soldierOff = false;
    /// True while the mail's red dot is off, and may be switched on.
    bool mailFlag2 = true;
    /// The guide sets it while one of its steps stands on the hub, so that `refresh` does not put up a second.
    bool off = false;

    /// Redraws everything that follows from the save.
    virtual void updateValue() = 0;
    /// Lets the guide put up its next step.
    virtual void refresh() = 0;

    /// Builds the hero's figure anew from what he wears.
    virtual void addHero() = 0;
    /// Shows the first slotted troop in place of the one shown.
    virtual void addSoldier() = 0;
    /// Has the first slotted troop, if there is one, walk in.
    virtual void fistCreateSoldier() = 0;

    /// Has this general walk in at once, in place of the one shown; with no id, nobody comes.
    virtual void changeGreatSoldier(std::optional<std::string> generalId) = 0;
    /// The same, but only once the player has closed a frame with one of its buttons and can see it.
    virtual void setBattleSoldierId(std::string generalId) = 0;
    /// Shows the hero off over the whole screen, until the player taps.
    virtual void heroPose() = 0;
    /// Switches the mail's red dot on, until the mailbox is opened.
    virtual void mailAction() = 0;
    virtual void openShop() = 0;
    virtual void openPlant() = 0;

protected:
    virtual ~Hub() = default;
};

} // namespace tarnvale
