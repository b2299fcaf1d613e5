/*
 * Opens the prototype's screens, either at once in a new scene or through a named transition to
 * the chapter map.
 */
#include "playtest/Screens.h"
#include "prototype/ChapterScene.h"
#include "prototype/GameMainLayer.h"
#include "prototype/packageTransitionSceneObj.h"

namespace playtest {
namespace {

using namespace tarnvale;

// open Transition [NAME [SECONDS]]: from whatever is shown to the chapter map.
void changeToMap(Session&, Words& words) {
    // Read in a statement of its own, since C++ does not fix the order in which a call's arguments
    // are evaluated. "CrossFade 2" thus gives the name first and then the seconds.
    const std::string name = words.empty() ? "CrossFade" : words.text();
    packageTransitionSceneObj::TransitionScene(name, create<ChapterScene>(), words.empty() ? 1s : words.seconds());
}

} // namespace

Commands prototypeScreens() {
    return {
        {"GameMainLayer", [](Session&, Words&) { Director::current().replaceSceneWith(create<GameMainLayer>()); }},
        {"ChapterScene",
         [](Session&, Words&) { Director::current().replaceSceneWith(create<GameMainLayer>())->add<ChapterScene>(); }},
        {"Transition", changeToMap},
    };
}

} // namespace playtest
