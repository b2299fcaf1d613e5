/*
 * Keeps a skill's ownership and level in the save and works out its power from its row and level.
 */
#include "native/db/SkillData.h"

#include "native/rules/Formulas.h"

namespace tarnvale {

SkillData::SkillData(Save& save, const SkillRow& row)
    : row_(row), owned_(save, "skill." + row.id + ".owned"), level_(save, "skill." + row.id + ".level", 1) {}

void SkillData::setLevel(int level) {
    // upgrade passes through here too, so at the top level it changes nothing.
    level_.set(std::clamp(level, 1, kMaxSkillLevel));
}

int SkillData::getAttack() const {
    return skillPower(row_, getSkillLevel());
}

int SkillData::getAttackAdd() const {
    return skillPower(row_, std::min(getSkillLevel() + 1, kMaxSkillLevel));
}

} // namespace tarnvale
