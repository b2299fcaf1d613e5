/*
 * Starts a story battle or a duel with a player grown to what the tables intend for it. The level
 * and difficulty, or the stage, lead to a rank; progressAt() turns the rank into a Progress, and
 * grow() writes that into the shared DDbManager. Only then is the scene replaced, so the preview
 * is created with the player already grown. The battle overlays fetch these openers by name from
 * battleViewers(), so a renamed key must be changed there too.
 */
#include "engine/scene/Director.h"
#include "playtest/BattlePreview.h"
#include "playtest/Screens.h"

namespace playtest {
namespace {

using namespace engine;
using namespace tarnvale;

/// The growth that is intended at `rank`. Any ids that follow in `words` take the place of its skills, its troops or
/// its general.
battle::Progress progressAt(int rank, Words& words) {
    // A copy, so the ids given on the line do not alter the table.
    battle::Progress progress = BattleTables::current().rank(rank).intended;
    std::vector<std::string> skills, troops;
    while (!words.empty()) {
        const std::string id = words.text();
        if (Tables::current().skills.find(id))
            skills.push_back(id);
        else if (Tables::current().troops.find(id))
            troops.push_back(id);
        else
            progress.general = Tables::current().generals.at(id).id;
    }
    // Each kind is replaced as a whole or not at all: a single skill id drops all the intended
    // skills, but leaves the troops and the general as they were.
    if (!skills.empty())
        progress.skills = skills;
    if (!troops.empty())
        progress.troops = troops;
    return progress;
}

void slotSkills(DDbManager& db, const battle::Progress& progress) {
    PlayerData& player = db.player();
    for (const std::string& id : player.getSkillsList())
        player.removeSkillId(id);
    // A slot is opened for each skill before its id is put in, after the skills carried before
    // have been taken out.
    for (const std::string& id : progress.skills) {
        db.getSkill(id).setOpen(true);
        db.getSkill(id).setLevel(progress.skillLevel);
        player.openSkillButton();
        player.setSkillId(id);
    }
}

void slotTroops(DDbManager& db, const battle::Progress& progress) {
    PlayerData& player = db.player();
    for (const std::string& id : player.getCorpsList())
        player.removeCorpsId(id);
    for (const std::string& id : progress.troops) {
        SoldierData& troop = db.getSoldier(id);
        troop.setOpen(true);
        // A troop already at or above the tier is not advanced, and none is ever lowered. The slot
        // below gets the id that the troop reports after advancing, not the one from the list.
        while (troop.getLevel() < Tables::current().troops.at(id).tier)
            troop.advance();
        troop.setLevel(progress.strengthen);
        player.openCorpsButton();
        player.setCorpsId(troop.getId());
    }
}

/// Gives the player of the save, whom it creates if need be, that growth.
void grow(const battle::Progress& progress) {
    DDbManager& db = DDbManager::getShareInstance();
    PlayerData& player = db.createPlayerData("试玩");
    // The hero's level is not set directly: the player gets the experience in that level's row,
    // and upgrade() then acts on it.
    player.setExp(Tables::current().hero.levels.row(progress.hero).exp);
    player.upgrade();
    for (const std::string& id : progress.pieces) {
        db.setEquipState(id);
        db.getEquip(id).setLevel(progress.pieceLevel);
        player.setEquipId(id);
    }
    slotSkills(db, progress);
    slotTroops(db, progress);
    // Without a general to be found for the id, the generals stay as they are.
    if (GreatSoldierData* general = db.getGreatSoldier(progress.general)) {
        general->setOpen(GeneralState::Placed);
        general->setLevel(progress.generalLevel);
    }
}

// open BattlePreview [LEVEL [DIFFICULTY [ID...]]]
void viewBattle(Session&, Words& words) {
    const int level = words.empty() ? 10 : words.integer();
    const int difficulty = words.empty() ? 1 : words.integer();
    // The level and difficulty have been taken off the line by now, so progressAt() sees only the
    // ids.
    grow(progressAt(BattleTables::current().rankOf(level, difficulty), words));
    Director::current().replaceSceneWith(create<BattlePreview>(LevelsMap(level, difficulty)));
}

// open DuelPreview [STAGE [ID...]]
void viewDuel(Session&, Words& words) {
    const int stage = words.empty() ? 1 : words.integer();
    // A duel has no difficulty; the row of its stage names the rank.
    grow(progressAt(BattleTables::current().duel.stages.row(stage).rank, words));
    Director::current().replaceSceneWith(create<BattlePreview>(stage));
}

} // namespace

Commands battleViewers() {
    return {{"BattlePreview", viewBattle}, {"DuelPreview", viewDuel}};
}

} // namespace playtest
