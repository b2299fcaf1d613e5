/*
 * Declares the strike's part of the heads-up layer. It keeps only a reference to that layer, which
 * must outlive it. build has to run before initGreatSoldier and hideGreatSoldier, which use the
 * nodes it finds, and stop cancels the timer that looks for a full refill.
 */
#pragma once

#include "app/common/Ui.h"
#include "app/layers/battle/RefillBar.h"

namespace tarnvale {

class CombatUiLayer;

/// The general's strike, ready every 36 s when his rations were paid, and the faces of the generals in the battle.
class GeneralStrike {
public:
    static constexpr Seconds kSpecialTime{36.0};
    static constexpr float kBlinkBelow = 40;

    explicit GeneralStrike(CombatUiLayer& hud) : hud_(hud) {}

    void build(Layout& layout);
    void stop() { readyCheck_.cancel(); }
    void initGreatSoldier(int queue);
    void updateGreatSoldierBar(float percent);
    void hideGreatSoldier();
    void autoPutCut();
    void pause() { special_.pause(); }
    void resume() { special_.resume(); }

    const RefillBar& special() const { return special_; }
    bool specialOff() const { return specialOff_; }
    bool flag() const { return flag_; }
    bool barTaken() const { return barTaken_; }
    const Handle<ProgressBar>& generalBar() const { return generalBar_; }

private:
    void readyCheck();
    void strike();
    void press();
    void raiseHint(Vec2 from);

    CombatUiLayer& hud_;
    Handle<Node> button_;
    Handle<Sprite> timerIcon_;
    RefillBar special_;
    Handle<Sprite> glow_;
    Scheduled readyCheck_;
    // True from the start of the ready pulse until the next strike.
    bool specialOff_ = false;
    // Cleared by a queue other than 1 or 2 when the strike is open; press then no longer strikes.
    bool flag_ = true;
    // Until this is set, updateGreatSoldierBar ignores its calls.
    bool barTaken_ = false;
    Handle<Node> node1_;
    Handle<Sprite> bigFace_;
    Handle<Node> bigRing_;
    Handle<Node> bigGround_;
    Handle<Node> barBg_;
    Handle<ProgressBar> generalBar_;
    Handle<Sprite> smallFace_;
    Handle<Node> smallRing_;
    Handle<Node> smallGround_;
};

} // namespace tarnvale
