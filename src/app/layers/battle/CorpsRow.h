#pragma once

#include "app/common/Ui.h"
#include "app/layers/battle/RefillBar.h"

namespace tarnvale {

class CombatUiLayer;

/// The troops' tablets along the bottom of a story battle. Summoning one empties them all for 10 s.
class CorpsRow {
public:
    static constexpr Seconds kRefill{10.0};
    static constexpr int kMostFriends = 15;

    struct Icon {
        std::string object; ///< The troop's id.
        Handle<Node> button;
        Handle<Node> face;
        RefillBar bar;
        double time = 0; ///< The troop's own cooldown, which the shared refill does not use.
        int strengthen = 0;
    };

    explicit CorpsRow(CombatUiLayer& hud) : hud_(hud) {}

    void build();
    void autoAddSoldier();
    void pause();
    void resume();

    const std::vector<Icon>& corpsButton() const { return corpsButton_; }
    /// Positions in `corpsButton`, by strengthening, the strongest first: the order of automatic summons.
    const std::vector<std::size_t>& sortCorpsButton() const { return sortCorpsButton_; }
    int soldierIndex() const { return soldierIndex_; }

private:
    void summon(Icon& icon, bool byHand);

    CombatUiLayer& hud_;
    std::vector<Icon> corpsButton_;
    std::vector<std::size_t> sortCorpsButton_;
    int soldierIndex_ = 1;
};

} // namespace tarnvale
