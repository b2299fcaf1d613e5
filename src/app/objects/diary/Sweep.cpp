/*
 * Charges and pays a sweep directly on the save, then turns the award into texts. chargeSweep must
 * have returned true before grantSweep is called, since grantSweep checks no cost itself.
 */
#include "app/objects/diary/Sweep.h"

#include "app/common/BattleCharge.h"
#include "app/common/Currencies.h"
#include "app/common/Services.h"

namespace tarnvale {
namespace {

constexpr int kThreeStars = 3;
constexpr int kDoublingsADay = 3;

} // namespace

// Vitality comes first because it alone can refuse the sweep. Provender never does: if 5 are
// needed and 3 are held, the 3 stay and the sweep goes on.
bool chargeSweep() {
    if (!chargeVitality(storyVitality()))
        return false;
    const Amount rations = player().getProvenderExpend().getNormalExpend();
    if (player().getProvender() >= rations)
        player().setProvender(player().getProvender() - rations);
    return true;
}

SweepAward grantSweep(std::string_view levelId, const LevelRecord& level) {
    SweepAward award;
    award.gold = level.starAward.row(kThreeStars);
    // A gem listed in several drops is rolled for each time, and its amounts add up under one id.
    for (const LevelDrop& drop : level.propList)
        if (dice().between(1, 100) < drop.rate && drop.propMaxNum != 0)
            award.prop[drop.propId] += drop.propMaxNum;
    award.exp = db().getDayTaskExp(levelId);
    for (const auto& [gem, count] : award.prop)
        db().setGemNumAdd(gem, count);

    if (player().getVip() >= 1 && prefs().getInteger(vipDoubleExp) < kDoublingsADay) {
        award.doubled = true;
        prefs().addInteger(vipDoubleExp, 1);
    }
    PlayerData& hero = player();
    // award.exp stays undoubled for the text: 40 doubled pays 80 and reads "+40 X2".
    hero.setExp(hero.getExp() + award.exp * (award.doubled ? 2 : 1));
    hero.setCoins(hero.getCoins() + award.gold);
    hero.upgrade();
    return award;
}

std::vector<std::pair<std::string, std::string>> sweepTexts(const SweepAward& award) {
    std::vector<std::pair<std::string, std::string>> texts;
    if (award.exp != 0)
        texts.emplace_back(fmt::format("经验 +{}{}", award.exp, award.doubled ? " X2" : ""), "");
    if (award.gold != 0)
        texts.emplace_back(fmt::format("铜币 +{}", award.gold), "");
    for (const auto& [gem, count] : award.prop)
        texts.emplace_back(fmt::format(" +{}", count), gem);
    return texts;
}

} // namespace tarnvale
