#include "Crowd.h"

#include "app/common/Services.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/views/CombatScene.h"
#include "native/battle/content/BattleTables.h"

namespace bench {
namespace {

using namespace tarnvale;

constexpr int kLevel = 70;
constexpr int kDifficulty = 2;

/// A player with the growth meant for the level, its skills and troops slotted and a general placed.
void grow() {
    const battle::Progress progress =
        BattleTables::current().rank(BattleTables::current().rankOf(kLevel, kDifficulty)).intended;
    PlayerData& player = db().createPlayerData("试玩");
    player.setExp(Tables::current().hero.levels.row(progress.hero).exp);
    player.upgrade();
    for (const std::string& id : progress.skills) {
        db().getSkill(id).setOpen(true);
        player.openSkillButton();
        player.setSkillId(id);
    }
    for (const std::string& id : progress.troops) {
        db().getSoldier(id).setOpen(true);
        player.openCorpsButton();
        player.setCorpsId(id);
    }
    if (GreatSoldierData* general = db().getGreatSoldier(progress.general))
        general->setOpen(GeneralState::Placed);
}

} // namespace

Crowd::Crowd(const std::function<void()>& step) {
    grow();
    auto scene = create<CombatScene>();
    scene->setMapId(kLevel);
    scene->setSelectDiff(kDifficulty);
    scene->isOpenSpecial_ = true;
    const Handle<CombatScene> battle = Director::current().replaceSceneWith(std::move(scene));
    step();
    step();
    controller_ = battle->mapScene()->combatLayer();
    controller_->setAutoCombat(true);
    // The army marches on the enemy until the field holds the crowd; troops are sent to fill it.
    for (int frame = 0; frame < 60 * 60 && units() < kUnits; ++frame) {
        tend();
        step();
    }
}

// Sends in one more troop every tenth frame while the field holds fewer than the crowd, and keeps the hero alive.
void Crowd::tend() {
    if (frames_ % 60 == 0)
        controller_->addHp(100000);
    const std::vector<std::string> troops = player().getCorpsList();
    if (frames_ % 10 == 0 && units() < kUnits)
        controller_->combatManager_->addFriend(troops.at(std::size_t(frames_ / 10) % troops.size()));
    ++frames_;
}

int Crowd::units() const {
    const DCombatManagerNode& fight = *controller_->combatManager_;
    return fight.getFrisNum() + fight.getEmenysNum() + 1;
}

} // namespace bench
