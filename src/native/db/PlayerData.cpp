/*
 * Holds the player's saved progress and turns it into stats, bars and battle line-ups with the
 * help of the tables and the database's records. Experience and level are stored apart: setExp
 * changes the first, upgrade brings the second into line, and receive does both. Worn pieces,
 * skills and troops are kept as lists of ids, whose records are looked up through db_.
 */
#include "native/db/PlayerData.h"

#include "native/db/DDbManager.h"
#include "native/platform/DCommon.h"
#include "native/rules/Formulas.h"

namespace tarnvale {
namespace {

/// The experience at which a level is reached. The top level's bar is as long as the one before it.
Amount threshold(int level) {
    // If the last two levels start at 900 and 1000, the top bar ends at 2 * 1000 - 900 = 1100.
    if (level > kMaxHeroLevel)
        return 2 * threshold(kMaxHeroLevel) - threshold(kMaxHeroLevel - 1);
    return Tables::current().hero.levels.row(level).exp;
}

} // namespace

PlayerData::PlayerData(DDbManager& db, Save& save)
    : db_(db),
      name_(save, "player.name"),
      level_(save, "player.level", 1),
      vip_(save, "player.vip"),
      exp_(save, "player.exp"),
      coins_(save, "player.coins"),
      silver_(save, "player.silver"),
      vitality_(save, "player.vitality"),
      provender_(save, "player.provender"),
      worn_(save, "player.worn"),
      skills_(save, "player.skills"),
      troops_(save, "player.troops"),
      skillSlots_(save, "player.skillSlots", 1),
      troopSlots_(save, "player.troopSlots", 1),
      firstGeneral_(save, "player.general1"),
      secondGeneral_(save, "player.general2") {}

void PlayerData::setVip(int level) {
    vip_.set(std::clamp(level, 0, kMaxVip));
}

void PlayerData::setExp(Amount total) {
    // The level past the top has no row of its own; threshold extrapolates it, and that is the
    // cap.
    exp_.set(std::min(total, threshold(kMaxHeroLevel + 1)));
}

Amount PlayerData::getPreviousExp() const {
    // Goes by the experience, not by level_: if two neighbouring levels start at 100 and 300,
    // holding 150 gives 100 here and 300 in getMaxExp.
    return threshold(heroLevelAt(Tables::current().hero, getExp()));
}

Amount PlayerData::getMaxExp() const {
    return threshold(heroLevelAt(Tables::current().hero, getExp()) + 1);
}

void PlayerData::upgrade() {
    level_.set(heroLevelAt(Tables::current().hero, getExp()));
}

Stats PlayerData::stats() const {
    return heroStats(Tables::current().hero, getLevel());
}

Stats PlayerData::statsAddition() const {
    std::vector<WornPiece> pieces;
    // Gathered anew on each call, so a change of worn pieces counts at once.
    for (const std::string& id : getEquipsList())
        pieces.push_back(db_.getEquip(id).asWorn());
    return heroStats(Tables::current().hero, getLevel(), pieces);
}

void PlayerData::receive(const Payout& payout) {
    setExp(getExp() + payout.exp);
    coins_.add(payout.coins);
    silver_.add(payout.silver);
    // Comes after setExp, since it reads the experience just stored.
    upgrade();
}

VitalityCharge PlayerData::costVitality(Amount amount) {
    // An exact balance is enough: 5 held pays 5 and leaves 0, while a cost of 6 is Short and takes
    // nothing.
    if (getVitality() < amount)
        return VitalityCharge::Short;
    vitality_.add(-amount);
    return VitalityCharge::Paid;
}

ExpendData PlayerData::getVitalityExpend() const {
    return db_.getVitalityExpend(getLevel());
}

ExpendData PlayerData::getProvenderExpend() const {
    const HeroLevelRow& row = Tables::current().hero.levels.row(getLevel());
    return {row.provenderCost, row.provenderCap};
}

void PlayerData::setEquipId(std::string_view equipId) {
    const EquipKind kind = db_.getEquip(equipId).getType();
    for (const std::string& id : getEquipsList()) {
        // Swapping in place keeps one piece to a kind and needs no free room.
        if (db_.getEquip(id).getType() == kind)
            return worn_.replace(id, std::string(equipId));
    }
    // Reached when no worn piece shares the kind; the number of Mantle serves as the capacity.
    worn_.add(equipId, int(EquipKind::Mantle));
}

void PlayerData::openSkillButton() {
    skillSlots_.set(std::min(getSkillGrid() + 1, kMaxSkillSlots));
}

void PlayerData::setSkillId(std::string_view skillId) {
    skills_.add(db_.getSkill(skillId).getSkillId(), getSkillGrid());
}

void PlayerData::openCorpsButton() {
    troopSlots_.set(std::min(getCorpsGrid() + 1, kMaxTroopSlots));
}

void PlayerData::setCorpsId(std::string_view troopId) {
    // A troop's id changes with its tier, so the record's present id is stored; removeCorpsId
    // looks it up the same way to match.
    troops_.add(db_.getSoldier(troopId).getId(), getCorpsGrid());
}

void PlayerData::removeCorpsId(std::string_view troopId) {
    troops_.remove(db_.getSoldier(troopId).getId());
}

std::string PlayerData::getGreatSoldier() const {
    // The result is empty when the choice falls on the second queue and that has no general.
    return deployed_ == Queue::First && !getGreatSoldier1().empty() ? getGreatSoldier1() : getGreatSoldier2();
}

std::vector<std::string> PlayerData::getLevelsMonsterResPath(std::string_view levelId) const {
    std::vector<std::string> paths;
    for (const std::string& unitId : db_.levelUnits(levelId)) {
        std::string path = DCommon::resource(unitId);
        // Units may share a texture; the list keeps it once, where it was first met.
        if (!path.empty() && std::ranges::count(paths, path) == 0)
            paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace tarnvale
