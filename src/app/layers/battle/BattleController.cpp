/*
 * Holds what the battle controllers share: passing the fight's news on to the heads-up layer,
 * choosing the hero's skeleton and skin, and picking a tune.
 */
#include "app/layers/battle/BattleController.h"

#include "app/common/Figures.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "native/platform/DCommon.h"

#include <fmt/core.h>

namespace tarnvale {

// News handled here returns true even without a heads-up layer, so a caller that gets false knows
// the event is its own to deal with.
bool BattleController::relayToHud(const CombatEvent& event) {
    using Type = CombatEvent::Type;
    switch (event.type()) {
    case Type::HpChangeHero:
        // The hurt sound plays for about half of the wounds.
        if (dice().between(1, 2) == 1)
            playSound("music/hero_hurt1.mp3");
        if (hud_)
            hud_->heroInjured(float(event.getHp()));
        return true;
    case Type::DataChangeHero:
        if (hud_)
            hud_->updataSilver();
        return true;
    case Type::AutoAddSoldier:
        if (hud_)
            hud_->autoAddSoldier();
        return true;
    case Type::AutoPutSkill:
        if (hud_)
            hud_->autoPutSkill();
        return true;
    case Type::AutoPutCut:
        if (hud_)
            hud_->autoPutCut();
        return true;
    default: return false;
    }
}

std::string BattleController::heroModel(const HeroLook& look) {
    return fmt::format("{}{}", spineRootPath, look.model == HeroLook::Model::Plain ? KHERO_NAME : "hero-LV2");
}

// Needs `battleNode` to be set, since `getHero` goes through it. Skin 2 gives "2", any other
// number "1".
void BattleController::dressHero(const HeroLook& look) {
    getHero().setSkin(look.skin == 2 ? "2" : "1");
}

void BattleController::playBattleMusic() {
    static constexpr std::array kMusic{KMUNSIC::COMBATBG1, KMUNSIC::COMBATBG2, KMUNSIC::COMBATBG3};
    playMusic(kMusic[std::size_t(dice().between(1, 3) - 1)]);
}

} // namespace tarnvale
