#pragma once

#include "app/common/Hub.h"
#include "engine/system/Service.h"

#include <array>
#include <string>

namespace tarnvale {

/// The remote switches that are read, by their numbers. Each is 1 until a stored key says otherwise.
enum class Switch {
    VitalityOfferLayout = 2, ///< 1 picks the first of the unlimited-vitality offer's two layouts.
    ShortageMode = 4,        ///< See `shortageMode`.
    LargePackOnly = 5,       ///< 2 makes every purchase of silver the largest pack.
    EntryPopups = 6,         ///< 1 shows none on the hub.
    EquipmentBuyDot = 7,     ///< 1 leaves the rows' red dots alone.
};

/// The flags that all screens share for one run of the game. None of them is saved.
class AppState : public engine::Service<AppState> {
public:
    /// False from the opening of a page frame until one of its buttons closes it.
    bool enterMainScene = true;
    /// False while a sweep of a level is running.
    bool saodangflag = true;
    /// The update is a new major version, to be had from the page at `OpenUrlPath`.
    bool isOpenUrl = false;
    std::string OpenUrlPath;
    /// The hub, while it exists.
    engine::Handle<Hub> hub;
    /// Content has been installed: after this frame, everything is read again and the first scene starts anew.
    bool reloading = false;
    /// The game ends with this frame.
    bool quitting = false;

    int isOpenOff(Switch which) const { return switches_.at(std::size_t(which) - 1); }
    /// Takes each switch from the key "off_key_" with its number, where that is stored.
    void reloadSwitches();

private:
    std::array<int, 7> switches_{1, 1, 1, 1, 1, 1, 1};
};

inline AppState& app() {
    return AppState::current();
}

inline int isOpenOff(Switch which) {
    return app().isOpenOff(which);
}

/// Tells the purchase path whose resource bar to redraw.
inline void setScene(engine::Handle<Hub> hub) {
    app().hub = std::move(hub);
}

} // namespace tarnvale
