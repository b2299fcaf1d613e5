#pragma once

#include "app/common/GuideHost.h"
#include "app/common/Screens.h"
#include "app/layers/battle/BottomCorners.h"
#include "app/layers/battle/CombatUiCallback.h"
#include "app/layers/battle/CorpsRow.h"
#include "app/layers/battle/GeneralStrike.h"
#include "app/layers/battle/HudControls.h"
#include "app/layers/battle/HudReadouts.h"
#include "app/layers/battle/SkillsAndPotion.h"

namespace tarnvale {

class CombatEvent;

/// The heads-up layer over every battle: the controls, the read-outs, the troops' row, the skills and the draught,
/// and the general's strike. Its controller drives it with the battle's news and hears its commands. In a duel
/// (`challenge` 1) it has no troops, no jump and no general.
class CombatUiLayer : public Layer, public GuideHost {
public:
    static constexpr std::string_view RESOURCE_FILENAME = "resources/csb/CombatUiLayer.csb";

    explicit CombatUiLayer(std::optional<int> challenge = std::nullopt) : challenge_(challenge) {}

    void setCallback(CombatUiCallback* callback) { callback_ = callback; }
    CombatUiCallback* callback() const { return callback_; }
    bool isStory() const { return !challenge_; }

    /// After the first dialogue of a story battle: the guide's steps, and the first levels' hints.
    void refresh();
    void pause();
    void resume();
    /// Zooms away, so that the battle can be watched, and stops the refills; `endTask` brings it back.
    void starTask();
    /// After `after`, unless `starTask` comes first: a dialogue that follows straight on keeps the controls away.
    void endTask(engine::Seconds after = engine::Seconds(0));
    bool isDuel() const { return bool(challenge_); }

    // The read-outs.
    void updataSilver(std::optional<std::string> text = std::nullopt) { readouts_.updataSilver(std::move(text)); }
    void heroInjured(float percent) { readouts_.heroInjured(percent); }
    void createBossBar(std::optional<std::string> name, float percent, std::optional<std::string> unitId = {},
                       std::optional<float> startPercent = {}) {
        readouts_.createBossBar(std::move(name), percent, std::move(unitId), startPercent);
    }
    void taskInfo(std::string_view text, std::optional<int> stage = {}) { readouts_.taskInfo(text, stage); }
    void taskFinsh(std::string_view name) { readouts_.taskFinsh(name); }
    void titleInfo(std::string_view text) { readouts_.titleInfo(text); }
    void gateHurt() { readouts_.gateHurt(); }
    void birdieHint(std::string_view kind) { readouts_.birdieHint(kind); }
    void updateCombo(int count) { readouts_.updateCombo(count); }
    void starCombo(int count) { readouts_.starCombo(count); }
    void endCombo() { readouts_.endCombo(); }

    // The general.
    void updateGreatSoldierBar(float percent) { strike_.updateGreatSoldierBar(percent); }
    void greatSoldierIsDead(const CombatEvent& event);
    void hideGreatSoldier() { strike_.hideGreatSoldier(); }

    // Automatic play: each asks once.
    void autoAddSoldier() { troops_.autoAddSoldier(); }
    void autoPutSkill() { skills_.autoPutSkill(); }
    void autoPutCut() { strike_.autoPutCut(); }

    /// Opens the pause overlay over the battle and stops it.
    void pauseGame();

    const std::optional<int> challenge_;
    bool isOpenSpecial_ = false;
    /// The controller has called `refresh`.
    bool direction_ = false;
    Handle<Layout> mainLayer_;

    // What the guide points at, by these names.
    Handle<Node> right_;
    Handle<Node> top_;
    Handle<Node> skillButton_;
    Handle<Node> taskObject_;

    HudReadouts& readouts() { return readouts_; }
    HudControls& controls() { return controls_; }
    CorpsRow& troops() { return troops_; }
    SkillsAndPotion& skills() { return skills_; }
    GeneralStrike& strike() { return strike_; }
    const BottomCorners& corners() const { return corners_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    CombatUiCallback* callback_ = nullptr;
    HudReadouts readouts_{*this};
    HudControls controls_{*this};
    CorpsRow troops_{*this};
    SkillsAndPotion skills_{*this};
    GeneralStrike strike_{*this};
    BottomCorners corners_;
    bool entered_ = false;
};

} // namespace tarnvale
