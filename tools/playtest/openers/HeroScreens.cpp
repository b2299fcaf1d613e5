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
    };
}

} // namespace playtest
