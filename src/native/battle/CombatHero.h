#pragma once

#include "engine/system/Geometry.h"

#include <string_view>

namespace tarnvale {

class BattleNode;

/// Which kind of battle automatic play is switched on for.
enum class AutoCombatMode { Story = 1, Duel = 2 };

/// The player's hero in a battle: his controls, and where he stands.
class CombatHero {
public:
    /// What `attackSkill` gives when the skill is not cast.
    static constexpr int kRefused = -1;

    explicit CombatHero(BattleNode& node) : node_(node) {}

    /// "1" or "2".
    void setSkin(std::string_view skin);
    /// Hides him on the field, as when his own figure speaks in a dialogue, or shows him again.
    void setVisible(bool shown);
    bool isVisible() const;

    // He walks until `endTouch`. The second of two quick presses in one direction dashes.
    void leftTouch();
    void rightTouch();
    void endTouch();
    void jump();
    /// In the duel's mode automatic play asks only for skills.
    void setAutoCombat(bool on, AutoCombatMode mode);

    /// 0 when the skill is cast; `kRefused` when it is in no slot, or he is in no state to cast.
    int attackSkill(std::string_view skillId);
    /// The general who is up uses his strike. The argument names nobody and is always empty.
    void summonGreatSoldier(std::string_view unused = "");
    void addHp(int life);

    /// His life in points; 0 when he is dead.
    int getHp() const;
    /// Where he is drawn in this frame, between two steps of the fight.
    float getPositionX() const;
    /// His x, and the ground line wherever his feet are.
    engine::Vec2 getPosition() const;

private:
    BattleNode& node_;
};

} // namespace tarnvale
