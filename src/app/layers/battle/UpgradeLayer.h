#pragma once

#include "app/common/LayerObj.h"
#include "native/battle/DCombatManagerNode.h"
#include "native/rules/Stats.h"

namespace tarnvale {

/// The hero's new level after a victory: it applies the level-up, shows his seven figures before and after and his
/// experience, and leads on to the victory screen.
class UpgradeLayer : public LayerObj {
public:
    UpgradeLayer(Amount exp, Handle<DCombatManagerNode> battle, bool doubledExp = false);

    /// A figure as the screen shows it: the chance of a critical blow as a percentage, the others whole.
    static std::string shownValue(std::size_t stat, int value);
    /// How many of the seven segments are full, of the experience held towards the next level's threshold.
    static int filledSegments(Amount exp, Amount maxExp);

private:
    /// The level and six of the hero's stats, in the order in which they are shown.
    using Figures = std::array<int, 7>;

    void onCreate() override;
    void initialize();
    void sortAttribute(std::size_t row, bool changed);
    void createExp();
    void effect();
    void createButton();
    static Figures read();

    Handle<DCombatManagerNode> combatManager_;
    bool doubledExp_;
    Handle<Layout> layout_;
    Figures old_{};
    Figures current_{};
};

} // namespace tarnvale
