#include "app/common/AppState.h"
#include "app/common/Screens.h"
#include "app/layers/hub/ForageTalkLayer.h"
#include "playtest/Screens.h"

namespace playtest {
namespace {

using namespace tarnvale;

Hub& hub() {
    if (!app().hub)
        throw Error("the player is not on the hub");
    return *app().hub;
}

/// Gives the player a general, a troop or a piece of equipment, and puts it to use.
void enlist(const std::string& id) {
    if (GreatSoldierData* general = db().getGreatSoldier(id)) {
        general->setOpen(GeneralState::Placed);
    } else if (id.starts_with("ZB")) {
        db().setEquipState(id);
        player().setEquipId(id);
    } else {
        db().getSoldier(id).setOpen(true);
        player().setCorpsId(id);
    }
}

// open GameMainScene [ID...]: a new hub, with that general, troop and equipment.
void openHub(Session& session, Words& words) {
    while (!words.empty())
        enlist(words.text());
    const Handle<Hub> old = app().hub;
    goToHub();
    if (!session.runUntil([&] { return !old && app().hub; }, 30s))
        throw Error("the loading screen does not end");
}

// open ForageTalkLayer [TEXT...]
void openTalk(Session&, Words& words) {
    ForageTalkParams params;
    do
        params.talkList.push_back({.monsterId = "GW030", .talk = words.empty() ? "俺也一样！" : words.text()});
    while (!words.empty());
    usualHost().add<ForageTalkLayer>(std::move(params));
}

} // namespace

Commands hubScreens() {
    return {
        {"GameMainScene", openHub},
        {"ForageTalkLayer", openTalk},
        {"HeroPoseLayer", [](Session&, Words&) { hub().heroPose(); }},
    };
}

} // namespace playtest
