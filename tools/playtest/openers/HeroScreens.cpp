#include "app/common/Screens.h"
#include "app/common/TitleBgLayer.h"
#include "native/db/DDbManager.h"
#include "native/tables/Tables.h"
#include "playtest/Screens.h"

namespace playtest {
namespace {

using namespace tarnvale;

/// The player owns the troop in the tier of `id`, strengthened to the top, and has it in a slot if one can be had.
void recruit(std::string_view id) {
    SoldierData& troop = DDbManager::getShareInstance().getSoldier(id);
    troop.setOpen(true);
    while (troop.getLevel() < Tables::current().troops.at(id).tier)
        troop.advance();
    troop.setLevel(kMaxStrengthen);
    PlayerData& player = DDbManager::getShareInstance().player();
    if (int(player.getCorpsList().size()) == player.getCorpsGrid() && player.getCorpsGrid() < kMaxTroopSlots)
        player.openCorpsButton();
    player.setCorpsId(troop.getId());
}

/// The player owns the skill at its top level, and carries it if a slot can be had.
void learn(std::string_view id) {
    SkillData& skill = DDbManager::getShareInstance().getSkill(id);
    skill.setOpen(true);
    skill.setLevel(kMaxSkillLevel);
    PlayerData& player = DDbManager::getShareInstance().player();
    if (int(player.getSkillsList().size()) == player.getSkillGrid() && player.getSkillGrid() < kMaxSkillSlots)
        player.openSkillButton();
    player.setSkillId(id);
}

// open SkillLayerA [ID...]: with those skills, each at the top level.
void openSkills(Session&, Words& words) {
    while (!words.empty())
        learn(words.text());
    TitleBgLayer::open(usualHost(), makeScreen(kSkillLayerA));
}

// open GreatSoldierLayer [ID...]: with those generals owned, the first in queue 1 and the second in queue 2.
void openGenerals(Session&, Words& words) {
    for (int placed = 0; !words.empty(); ++placed) {
        GreatSoldierData* general = DDbManager::getShareInstance().getGreatSoldier(words.text());
        if (!general)
            throw engine::Error("there is no such general");
        general->setOpen(placed < 2 ? GeneralState::Placed : GeneralState::Owned,
                         placed == 1 ? Queue::Second : Queue::First);
    }
    TitleBgLayer::open(usualHost(), makeScreen(kGreatSoldierLayer));
}

// open CorpsLayerA [ID...]: with those troops, each at the top of its tier.
void openTroops(Session&, Words& words) {
    while (!words.empty())
        recruit(words.text());
    TitleBgLayer::open(usualHost(), makeScreen(kCorpsLayerA));
}

} // namespace

Commands heroScreens() {
    return {
        {"CorpsLayerA", openTroops},
        {"SkillLayerA", openSkills},
        {"GreatSoldierLayer", openGenerals},
        {"HandbookLayer", inFrame(kHandbookLayer)},
        {"RolSettingLayer", inFrame(kRolSettingLayer)},
        {"MyStrong", [](Session&, Words&) { usualHost().addChild(makeScreen(kMyStrong), 10); }},
    };
}

} // namespace playtest
