#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

class CombatUiLayer;

/// The hero's moves, his jump, the pause and the switch of automatic play. While automatic play is on, the moves and
/// the jump do nothing.
class HudControls {
public:
    explicit HudControls(CombatUiLayer& hud) : hud_(hud) {}

    void build(Layout& layout);
    /// While true the player steers by hand.
    bool autoCombatFlag() const { return autoCombatFlag_; }
    void setAutoCombat(bool on);

private:
    void wireMove(Node& button, bool right);
    void wireJump(Node& button);

    CombatUiLayer& hud_;
    bool autoCombatFlag_ = true;
    /// The fingers that hold a move button and set the hero walking.
    std::set<int> walking_;
};

} // namespace tarnvale
