// A late-game save, made through the game's own records so that it is one a player could reach: the screens can be
// looked at with every count at its widest and every list full.
#include "app/common/Services.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

using namespace tarnvale;

constexpr int kVeteranLevel = 40;
constexpr int kVeteranVip = 3;
constexpr Amount kVeteranCoins = 99999999;
constexpr Amount kVeteranSilver = 99999;
constexpr Amount kVeteranProvender = 999;
constexpr Amount kVeteranCards = 999;
// Raw gems are held by the bagful and the top gems by the hundred; the rest by the score.
constexpr Amount kRawGems = 99999;
constexpr Amount kTopGems = 999;
constexpr Amount kOtherGems = 20;

void winTheStory() {
    for (int number = 1; number <= kLevelCount; ++number) {
        for (int difficulty = 1; difficulty <= kMaxDifficulty; ++difficulty)
            db().level(number).setStar(difficulty, kMaxStars);
        for (const std::string& unit : db().levelUnits(db().level(number).getLevelId()))
            db().saveIllustrate(unit, Illustrate::Seen);
    }
}

void fillTheBag() {
    for (const GemRow& row : Tables::current().gems) {
        const Amount count = row.level == 1 ? kRawGems : row.level == kMaxGemLevel ? kTopGems : kOtherGems;
        db().getGemData(row.id)->setNum(count);
    }
}

void raiseTroops(PlayerData& player) {
    for (SoldierData* troop : db().getSoldierList()) {
        troop->setOpen(true);
        while (troop->getLevel() < kMaxTroopTier)
            troop->advance();
        troop->setLevel(kMaxStrengthen);
        db().saveIllustrate(troop->getId(), Illustrate::Owned);
        player.setCorpsId(troop->getId());
    }
}

void raiseSkills(PlayerData& player) {
    for (SkillData* skill : db().getSkillList()) {
        skill->setOpen(true);
        skill->setLevel(kMaxSkillLevel);
        player.setSkillId(skill->getSkillId());
    }
}

/// Every piece at the top level with a top gem of its own, and the last piece of each kind worn.
void raiseEquipment(PlayerData& player) {
    std::vector<GemData*> topGems;
    for (GemData* gem : db().getGemList())
        if (gem->getLevel() == kMaxGemLevel)
            topGems.push_back(gem);
    std::size_t next = 0;
    for (EquipData* piece : db().getEquipList()) {
        piece->setOpen(true);
        piece->setLevel(kMaxEquipLevel);
        if (piece->getMetagemsId().empty() && !topGems.empty()) {
            GemData& gem = *topGems[next++ % topGems.size()];
            piece->setMetagemsId(gem.getId());
            gem.setNum(gem.getNum() - 1);
        }
        player.setEquipId(piece->getEquipId());
    }
}

/// Every general recruited and raised; the last two stand in the queues.
void raiseGenerals() {
    const std::vector<GreatSoldierData*> generals = db().getGreatSoldierList();
    for (GreatSoldierData* general : generals) {
        general->setOpen(GeneralState::Owned);
        general->setLevel(kMaxGeneralLevel);
        general->setStep(kMaxGeneralStep);
        general->setNum(kVeteranCards);
    }
    if (generals.size() >= 2) {
        generals[generals.size() - 2]->setOpen(GeneralState::Placed, Queue::First);
        generals.back()->setOpen(GeneralState::Placed, Queue::Second);
    }
}

} // namespace

void raiseToVeteran() {
    PlayerData& player = db().player();
    player.setExp(Tables::current().hero.levels.row(kVeteranLevel).exp);
    player.upgrade();
    player.setVip(kVeteranVip);
    player.setCoins(kVeteranCoins);
    player.setSilver(kVeteranSilver);
    player.setProvender(kVeteranProvender);
    while (player.getSkillGrid() < kMaxSkillSlots)
        player.openSkillButton();
    while (player.getCorpsGrid() < kMaxTroopSlots)
        player.openCorpsButton();
    winTheStory();
    fillTheBag();
    raiseTroops(player);
    raiseSkills(player);
    raiseEquipment(player);
    raiseGenerals();
}

} // namespace playtest
