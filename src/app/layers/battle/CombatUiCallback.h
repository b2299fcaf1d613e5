#pragma once

#include "engine/system/Geometry.h"

#include <string_view>
#include <vector>

namespace tarnvale {

class DCombatManagerNode;

/// The battle's controller as its heads-up layer sees it. The story's controller offers all of it; the duel's has no
/// general to strike with and no troops to count.
class CombatUiCallback {
public:
    virtual void leftTouch() = 0;
    virtual void rightTouch() = 0;
    virtual void endTouch() = 0;
    virtual void jump() = 0;
    virtual void setAutoCombat(bool on) = 0;
    /// 0 or more when the skill is cast.
    virtual int attackSkill(std::string_view skillId) = 0;
    virtual void addHp(int life) = 0;
    virtual void pauseCombat() = 0;
    virtual void resumeCombat() = 0;
    virtual void summonGreatSoldier() {}
    virtual int getFriendsNum() { return 0; }
    virtual int getEmenysNum() = 0;
    virtual bool isHaveBoss() = 0;
    /// Where the ground is marked for announced blows, on the screen.
    virtual std::vector<engine::Rect> dangerOnScreen() { return {}; }
    /// The story's battle, which troops join and whose level the hints read; null in the duel.
    virtual DCombatManagerNode* combatManager() { return nullptr; }

protected:
    ~CombatUiCallback() = default;
};

} // namespace tarnvale
