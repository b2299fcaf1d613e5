/*
 * Snapshots a skill's values into a row; `object` points to the live skill, which must outlive the
 * row.
 */
#include "app/data/SkillInfo.h"

namespace tarnvale {

SkillInfo::Row::Row(SkillData& skill)
    : skillId(skill.getSkillId()),
      skillName(skill.getSkillName()),
      skillLevel(skill.getSkillLevel()),
      isOpen(skill.isOpen()),
      type(skill.getSkillType()),
      openLevel(skill.getOpenLevel()),
      skillHurtTime(skill.getAttack()),
      object(&skill) {}

} // namespace tarnvale
