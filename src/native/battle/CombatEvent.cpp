/*
 * Gives each event type its word and guards the access to what an event carries. The payload's
 * pointers are null unless the sender sets them, so the three getters go through `carried`, which
 * throws instead of following a null pointer.
 */
#include "native/battle/CombatEvent.h"

namespace tarnvale {
namespace {

template <class Thing>
Thing& carried(Thing* thing) {
    if (!thing)
        throw std::logic_error("a battle event is asked for what it does not carry");
    return *thing;
}

} // namespace

std::string_view CombatEvent::getEventName() const {
    // The views point at literals and outlast the event. With no default here, a compiler that
    // checks switches over enums can report a type that has no word; such a type would get the
    // empty view below.
    switch (type_) {
    case Type::HpChangeHero: return "hpChangeHero";
    case Type::DataChangeHero: return "dataChangeHero";
    case Type::HpChangeSoldier: return "hpChangeSoldier";
    case Type::SoldierDead: return "soldierDead";
    case Type::HpChangeGate: return "hpChangeGate";
    case Type::MoveUpdate: return "moveUpdate";
    case Type::CombatSucceed: return "combatSucceed";
    case Type::CombatFailed: return "combatFailed";
    case Type::NotifStartTask: return "notifStartTask";
    case Type::NotifUpdateTaskTarget: return "notifUpdateTaskTarget";
    case Type::NotifFinishTask: return "notifFinishTask";
    case Type::AttackSkillCallback: return "attackSkillCallback";
    case Type::ObstacleStateChange: return "obstacleStateChange";
    case Type::ResumeCombo: return "resumeCombo";
    case Type::ComboStar: return "comboStar";
    case Type::ComboEnd: return "comboEnd";
    case Type::AutoAddSoldier: return "autoAddSoldier";
    case Type::AutoPutSkill: return "autoPutSkill";
    case Type::AutoPutCut: return "autoPutCut";
    case Type::GreatSoldierIsDead: return "greatSoldierIsDead";
    }
    return {};
}

// An `HpChangeHero` from `relayLife` sets only `hp`, for example, so asking it for a soldier
// throws.
MonsterData CombatEvent::getSoldierData() const {
    return MonsterData(carried(payload_.soldier));
}

const CombatTask& CombatEvent::getData() const {
    return carried(payload_.task);
}

ObstacleItem& CombatEvent::getItemData() const {
    return carried(payload_.item);
}

} // namespace tarnvale
