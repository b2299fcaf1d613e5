#pragma once

#include "app/common/Figures.h"
#include "app/common/Screens.h"
#include "app/layers/battle/CombatControl.h"
#include "app/layers/battle/CombatUiCallback.h"
#include "native/battle/BattleNode.h"

namespace tarnvale {

class CombatUiLayer;

/// What the story's controller and the duel's have in common: the hero's controls, the counts that the heads-up
/// layer asks for, and the battle's news that both pass on to it in the same way.
class BattleController : public Node, public CombatUiCallback, public CombatControl {
public:
    virtual void setCombatUiLayer(Handle<CombatUiLayer> hud) { hud_ = std::move(hud); }
    Handle<CombatUiLayer> combatUiLayer() const { return hud_; }
    CombatHero& getHero() { return battleNode()->getHero(); }

    // What the heads-up layer asks of it.
    void leftTouch() override { getHero().leftTouch(); }
    void rightTouch() override { getHero().rightTouch(); }
    void endTouch() override { getHero().endTouch(); }
    void jump() override { getHero().jump(); }
    int attackSkill(std::string_view skillId) override { return getHero().attackSkill(skillId); }
    void addHp(int life) override { getHero().addHp(life); }
    int getEmenysNum() override { return battleNode() ? battleNode()->getEmenysNum() : 0; }
    bool isHaveBoss() override { return battleNode() && battleNode()->isHaveBoss(); }
    std::vector<Rect> dangerOnScreen() override {
        return battleNode() ? battleNode()->dangerOnScreen() : std::vector<Rect>{};
    }

    /// The skeleton that the hero fights in, as the player's records dress him now.
    static std::string heroModelNow() { return heroModel(heroReloading()); }

protected:
    /// The fight on the stage, once it is made.
    virtual BattleNode* battleNode() const = 0;

    /// The hero's wounds, his coins and level, and automatic play. False for any other news.
    bool relayToHud(const CombatEvent& event);
    /// The path of the hero's skeleton in what he wears.
    static std::string heroModel(const HeroLook& look);
    /// Dresses the hero as the player's records say.
    void dressHero(const HeroLook& look);
    /// One of the three battle tunes, looping.
    static void playBattleMusic();

    Handle<CombatUiLayer> hud_;
};

} // namespace tarnvale
