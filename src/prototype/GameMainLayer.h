#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The prototype's main menu: the three modes, and the player's name, which he may change.
class GameMainLayer : public LayerObj {
protected:
    void onCreate() override;

private:
    void onModeButton(const Handle<Node>& button, std::function<void()> action);
    void offerRenaming(const Layout& layout);

    /// When any of the mode buttons last acted, by the clock's uptime.
    std::optional<Seconds> lastAction_;
};

} // namespace tarnvale
