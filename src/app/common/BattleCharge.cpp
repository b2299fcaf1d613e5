/*
 * Charges for entering a battle: vitality decides whether it may begin, provender only whether the
 * general is fed.
 */
#include "app/common/BattleCharge.h"

#include "app/common/Currencies.h"
#include "app/common/Services.h"

namespace tarnvale {

Amount storyVitality() {
    return db().getVitalityExpend(player().getLevel()).getNormalExpend();
}

bool chargeVitality(Amount amount) {
    // The flag is tested first, so that with it set `costVitality` is not called and nothing is
    // taken.
    return prefs().getBool(VITALITYKING) || player().costVitality(amount) != VitalityCharge::Short;
}

std::optional<BattleCharge> chargeStoryBattle() {
    if (!chargeVitality(storyVitality()))
        return std::nullopt;
    // Reached only once the vitality is paid. Provender that falls short is left untouched, and
    // the battle goes ahead unfed.
    const Amount rations = player().getProvenderExpend().getNormalExpend();
    const bool fed = player().getProvender() >= rations;
    if (fed)
        addProvender(-rations);
    return BattleCharge{fed};
}

} // namespace tarnvale
