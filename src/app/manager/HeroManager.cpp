/*
 * Refreshes the shared copies from the player record and the lists in `DDbManager`. Slots are
 * overwritten where they stand, while the skill and troop lists are emptied and built anew.
 * Nothing here refreshes by itself, so a screen calls the matching refresh before it reads.
 */
#include "app/manager/HeroManager.h"

#include "engine/system/Log.h"
#include "native/db/DDbManager.h"

namespace tarnvale {
namespace {

// `off` is true for an unlocked slot. With 3 unlocked and 2 ids, the first two slots get ids, the
// third is open but empty, and the rest are closed with their ids cleared.
void refill(std::span<HeroSlot> slots, int unlocked, const std::vector<std::string>& ids) {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index].off = int(index) < unlocked;
        slots[index].id = slots[index].off && index < ids.size() ? ids[index] : "";
    }
}

// Each record is dereferenced, so none may be null. Clearing `rows` invalidates references that a
// screen still holds to its elements.
template <class Row, class Record>
void copyInto(std::vector<Row>& rows, const std::vector<Record*>& records) {
    rows.clear();
    for (Record* record : records)
        rows.emplace_back(*record);
}

} // namespace

void HeroManager::getHeroSkillData() {
    const PlayerData& player = DDbManager::getShareInstance().player();
    refill(getHeroSkillButton(), player.getSkillGrid(), player.getSkillsList());
}

void HeroManager::getHeroCorpsData() {
    const PlayerData& player = DDbManager::getShareInstance().player();
    refill(getHeroCorpsButton(), player.getCorpsGrid(), player.getCorpsList());
}

void HeroManager::getHeroSkillListData() {
    copyInto(current().skills_.skillList, DDbManager::getShareInstance().getSkillList());
}

void HeroManager::getHeroCorpsListData() {
    copyInto(current().corps_.corpsList, DDbManager::getShareInstance().getSoldierList());
}

void HeroManager::showSkillMessage() {
    for (const SkillInfo::Row& skill : getHeroSkillList())
        engine::log::debug("{} {}: level {}, owned {}", skill.skillId, skill.skillName, skill.skillLevel, skill.isOpen);
}

void HeroManager::showCorpsMessage() {
    for (const CorpsInfo::Row& troop : getHeroCorpsList())
        engine::log::debug("{} {}: tier {} +{}, owned {}", troop.corpsId, troop.name, troop.grade, troop.strengthenNum,
                           troop.open);
}

} // namespace tarnvale
