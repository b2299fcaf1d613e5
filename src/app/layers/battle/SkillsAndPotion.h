#pragma once

#include "app/common/Ui.h"
#include "app/layers/battle/RefillBar.h"

namespace tarnvale {

class CombatUiLayer;

/// What buying the next draught of a battle comes to. The n-th costs 5 n silver, and there are ten.
struct PotionOutcome {
    bool heals = false;
    bool refills = false;
    bool short_ = false; ///< Too little silver: nothing is taken.
    Amount price = 0;
};
PotionOutcome buyPotion(int drugNum, Amount silver);

/// The two skill buttons, and the healing draught.
class SkillsAndPotion {
public:
    static constexpr Seconds kPotionRefill{15.0};
    static constexpr int kPotionHeal = 400;
    static constexpr int kMostPotions = 10;
    static constexpr Amount kPotionStep = 5;

    struct SkillButton {
        std::string id;
        Handle<Node> button;
        RefillBar bar;
        Seconds time{0};
    };

    explicit SkillsAndPotion(CombatUiLayer& hud) : hud_(hud) {}

    void build(Layout& layout);
    void autoPutSkill();
    void pause();
    void resume();

    /// By slot; empty where the slot is closed or holds nothing.
    const std::array<std::optional<SkillButton>, 2>& skillButtonList() const { return skillButtonList_; }
    const RefillBar& potionBar() const { return potion_; }
    int drugNum() const { return drugNum_; }

private:
    void cast(std::size_t slot, bool byHand);
    bool tryCast(SkillButton& button, bool byHand);
    void playDrug();

    CombatUiLayer& hud_;
    std::array<std::optional<SkillButton>, 2> skillButtonList_;
    RefillBar potion_;
    int drugNum_ = 1;
};

} // namespace tarnvale
