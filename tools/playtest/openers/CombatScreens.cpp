#include "app/common/Screens.h"
#include "app/views/ChallengeScene.h"
#include "app/views/CombatScene.h"
#include "playtest/Commands.h"
#include "playtest/Screens.h"

namespace playtest {
namespace {

using namespace tarnvale;

/// Takes a skill, a troop or a general into battle.
void slot(const std::string& id) {
    PlayerData& hero = player();
    if (GreatSoldierData* general = db().getGreatSoldier(id)) {
        general->setOpen(GeneralState::Placed);
    } else if (id.starts_with('S')) {
        db().getSkill(id).setOpen(true);
        hero.openSkillButton();
        hero.setSkillId(id);
    } else {
        db().getSoldier(id).setOpen(true);
        hero.openCorpsButton();
        hero.setCorpsId(id);
    }
}

// open CombatScene [LEVEL [DIFFICULTY [FED [ID...]]]]: a story battle through the loading screen, as the level page
// starts one; FED 1 says that the general's rations were paid, and the ids are skills, troops and generals to take.
// A save without a player gets a new one.
void openBattle(Session& session, Words& words) {
    const int level = words.empty() ? 1 : words.integer();
    const int difficulty = words.empty() ? 1 : words.integer();
    const bool fed = !words.empty() && words.integer() == 1;
    if (!db().getPlayerData())
        createGuidedPlayer("试玩");
    while (!words.empty())
        slot(words.text());
    goToBattle(level, difficulty, fed);
    const auto entered = [] {
        for (Node* view : runningScene().children())
            if (const auto scene = dynamic_cast<CombatScene*>(view))
                return scene->mapScene() && scene->mapScene()->combatUiLayer();
        return false;
    };
    if (!session.runUntil(entered, 30s))
        throw Error("the loading screen does not end");
}

// open ChallengeScene [ID...]: a duel through the loading screen, as the diary's front page starts one, with these
// skills to take. A save without a player gets a new one.
void openDuel(Session& session, Words& words) {
    if (!db().getPlayerData())
        createGuidedPlayer("试玩");
    while (!words.empty())
        slot(words.text());
    goToDuel();
    const auto entered = [] {
        for (Node* view : runningScene().children())
            if (const auto scene = dynamic_cast<ChallengeScene*>(view))
                return scene->challengeLayer() && scene->challengeLayer()->combatManager_;
        return false;
    };
    if (!session.runUntil(entered, 30s))
        throw Error("the loading screen does not end");
}

} // namespace

Commands combatScreens() {
    return {{"CombatScene", openBattle}, {"ChallengeScene", openDuel}};
}

} // namespace playtest
