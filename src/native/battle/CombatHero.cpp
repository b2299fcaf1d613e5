/*
 * Forwards the player's controls to the battle and the hero's looks to the view, holding nothing
 * but a reference to the node. Jumps and casts are refused while the node is paused; the other
 * controls go through.
 */
#include "native/battle/CombatHero.h"

#include "native/battle/BattleNode.h"
#include "native/battle/view/BattleView.h"
#include "native/battle/view/Projection.h"

namespace tarnvale {

void CombatHero::setSkin(std::string_view skin) {
    node_.view_->heroFigure().setSkin(skin);
}

void CombatHero::setVisible(bool shown) {
    node_.view_->heroView().setShown(shown);
}

bool CombatHero::isVisible() const {
    return node_.view_->heroView().isVisible();
}

void CombatHero::leftTouch() {
    node_.battle_->control().press(-1);
}

void CombatHero::rightTouch() {
    node_.battle_->control().press(1);
}

// It is passed on during a pause too, so that a press let go then is not still held on resuming.
void CombatHero::endTouch() {
    node_.battle_->control().release();
}

void CombatHero::jump() {
    if (!node_.paused_)
        node_.battle_->control().jump();
}

void CombatHero::setAutoCombat(bool on, AutoCombatMode mode) {
    node_.autoMode_ = mode;
    node_.battle_->setAutomatic(on);
}

int CombatHero::attackSkill(std::string_view skillId) {
    return !node_.paused_ && node_.battle_->cast(std::string(skillId)) ? 0 : kRefused;
}

void CombatHero::summonGreatSoldier(std::string_view) {
    node_.battle_->strike();
}

void CombatHero::addHp(int life) {
    node_.battle_->healHero(float(life));
}

// Rounded up, so that a hero with 0.2 points left is told as 1 and not as dead.
int CombatHero::getHp() const {
    return int(std::ceil(node_.battle_->hero().life));
}

float CombatHero::getPositionX() const {
    const battle::Unit& hero = node_.battle_->hero();
    // Uses the same blend that `redraw` gives the view.
    return battle::between(hero.before, hero.place, node_.stepper_.blend()).x;
}

engine::Vec2 CombatHero::getPosition() const {
    return {getPositionX(), battle::kGroundLine};
}

} // namespace tarnvale
