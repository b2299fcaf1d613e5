/*
 * Fills a row with a troop's values as they stand at construction. Later changes to the troop
 * don't reach the row, but `object` still points to the live troop, which must outlive it.
 */
#include "app/data/CorpsInfo.h"

namespace tarnvale {

CorpsInfo::Row::Row(SoldierData& troop)
    : corpsId(troop.getId()),
      name(troop.getName()),
      open(troop.isOpen()),
      type(troop.getType()),
      grade(troop.getLevel()),
      strengthenNum(troop.getStrengthenNum()),
      openLevel(troop.getOpenLevel()),
      stats(troop.stats()),
      reverse_dodge(troop.getReverseDodge()),
      reverse_crit(troop.getReverseCrit()),
      attackDistance(troop.getAttackDistance()),
      cdTime(troop.getCdTime()),
      isAttackGroup(troop.getIsAttackGroup()),
      object(&troop) {}

} // namespace tarnvale
