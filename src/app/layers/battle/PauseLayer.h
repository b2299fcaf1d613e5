#pragma once

#include "app/common/LayerObj.h"
#include "app/layers/battle/CombatControl.h"

namespace tarnvale {

/// The board that the pause button brings up over a battle, which stands still meanwhile: fight on, go back to camp,
/// or start the battle again, paying for it once more.
class PauseLayer : public LayerObj {
public:
    /// `challenge` is the HUD's: set in the duel.
    explicit PauseLayer(std::optional<int> challenge = std::nullopt) : challenge_(challenge) {}

    void setCallback(Handle<CombatControl> callback) { callback_ = std::move(callback); }

protected:
    void onCreate() override;

private:
    void wireButtons();
    void refresh();
    void touchEvent(const std::string& button);
    void restartStory();
    void restartDuel();

    std::optional<int> challenge_;
    Handle<CombatControl> callback_;
    Handle<Layout> mainLayer_;
    Handle<Node> home_; ///< The resume button, at which the guide points.
};

} // namespace tarnvale
