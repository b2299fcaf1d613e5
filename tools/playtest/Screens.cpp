/*
 * Gathers the openers of all the features into one table and runs the one that a script names. The
 * table is made afresh for each command, and listing and opening use the same one, so a name that
 * is listed can be opened.
 */
#include "playtest/Screens.h"

#include "app/common/AppState.h"
#include "app/common/TitleBgLayer.h"

#include <ostream>

namespace playtest {
namespace {

Commands allScreens() {
    Commands all;
    // `merge` leaves a name that is already in the table alone, so of two groups with the same
    // name the earlier one wins.
    for (Commands group : {
             assetViewers(),
             battleViewers(),
             diaryScreens(),
             battleOverlays(),
             battleResultScreens(),
             openingScreens(),
             prototypeScreens(),
             settingsScreens(),
             shellScreens(),
             hubScreens(),
             rewardScreens(),
             gearScreens(),
             updateScreens(),
             modesScreens(),
         })
        all.merge(group);
    return all;
}

void listScreens(Session& session, Words&) {
    for (const auto& [name, opener] : allScreens())
        session.output() << name << '\n';
}

// The first word picks the screen and the rest are left for its opener. The table is held in a
// local because `screen` points into it.
void open(Session& session, Words& words) {
    const Commands screens = allScreens();
    const auto screen = screens.find(words.text());
    if (screen == screens.end())
        throw engine::Error("there is no such screen; `screens` lists them");
    screen->second(session, words);
    session.frame();
}

} // namespace

engine::Node& usualHost() {
    const auto hub = tarnvale::app().hub.as<engine::Node>();
    return hub ? *hub : tarnvale::runningScene();
}

// The host is looked up when the command runs, as the hub may not exist yet when the opener is
// made.
Command inFrame(tarnvale::ScreenId<tarnvale::LayerObj> page) {
    return [page](Session&, Words&) { tarnvale::TitleBgLayer::open(usualHost(), makeScreen(page)); };
}

Commands screenCommands() {
    return {{"screens", listScreens}, {"open", open}};
}

} // namespace playtest
