#pragma once

#include "app/layers/battle/BattleController.h"
#include "native/battle/DChallengeManagerNode.h"

namespace tarnvale {

/// The duel's controller: it makes the duel, leads it stage by stage with each stage's intro and task line, credits
/// each stage's coins and ends the run with the victory or the defeat screen.
class ChallengeLayer : public BattleController {
public:
    static constexpr int kResultsZ = 1500;
    static constexpr Seconds kCoinTime{3.0};

    /// From the stage to begin with.
    explicit ChallengeLayer(int stage) : num_(stage) {}

    /// The pictures that the arena and the boss's entrance show, and their figures, for reading them ahead.
    static std::vector<std::string> picturesAhead();
    static std::vector<std::string> figuresAhead();

    /// Keeps the heads-up layer, which has no general here.
    void setCombatUiLayer(Handle<CombatUiLayer> hud) override;

    // What the heads-up layer asks of it, beyond what every battle's controller offers.
    void setAutoCombat(bool on) override { getHero().setAutoCombat(on, AutoCombatMode::Duel); }
    void pauseCombat() override;
    /// Also starts a stage that was won while the pause overlay was open.
    void resumeCombat() override;
    std::optional<LevelsMap> storyLevel() const override { return std::nullopt; }

    /// Hears the duel's news.
    void observerCombat(const CombatEvent& event);

    int num_;
    double coin_ = 0;
    bool pauseOff = false;
    bool off = false;
    Handle<DChallengeManagerNode> combatManager_;

protected:
    void onEnter() override;
    BattleNode* battleNode() const override { return combatManager_.get(); }

private:
    void createCombatManager();
    void createArena();
    void placeFlags(Sprite& left, Sprite& right, float width) const;
    void taskLine(int down);
    void soldierDead(int down);
    void combatSucceed(int next);
    void nextStage();
    void combatFailed(int figure);
    void coinEffect(Amount coins);
    void showResult(std::unique_ptr<LayerObj> screen);
};

} // namespace tarnvale
