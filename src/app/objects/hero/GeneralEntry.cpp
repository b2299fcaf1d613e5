/*
 * Answers two questions about a general from his id: what his strike is called and does, and
 * whether the first package includes him.
 */
#include "app/objects/hero/GeneralEntry.h"

#include "app/common/Version.h"
#include "native/battle/content/BattleTables.h"

namespace tarnvale {

GreatSoldierSkillDes greatSoldierSkillDes(std::string_view generalId) {
    const auto& champions = BattleTables::current().champions;
    const auto found = champions.find(generalId);
    // An id the table lacks gives two empty strings.
    if (found == champions.end())
        return {};
    return {found->second.strike.name, found->second.text};
}

bool inFirstPackage(std::string_view generalId) {
    return !isFistVersion() || generalId == "GW026" || generalId == "GW027" || generalId == "GW055";
}

} // namespace tarnvale
