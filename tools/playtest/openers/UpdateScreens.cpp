/*
 * Table of named openers that each replace the running scene with one update screen, reaching the
 * later stages by tapping through the prompt and handing it download events directly.
 */
#include "app/common/Ui.h"
#include "app/loader/DownLoadNewVersion.h"
#include "playtest/Screens.h"

#include <sstream>

namespace playtest {
namespace {

using namespace tarnvale;

// The real check is over as soon as its server answers, so this is only its look.
void showCheck(Session&, Words&) {
    Director::current().replaceSceneWith(create<Layout>("resources/csb/DownLoadLayer.csb"))->setName("DownLoadLayer");
}

Handle<DownLoadNewVersion> showPrompt() {
    return Director::current().replaceSceneWith(create<DownLoadNewVersion>());
}

// Gives the prompt a frame, accepts it with a scripted tap, and only then reports the percentage.
// The handle goes back so that a caller can send the same screen further events.
Handle<DownLoadNewVersion> showProgress(Session& session, int percent) {
    auto screen = showPrompt();
    session.frame();
    std::istringstream accept("tap now");
    runScript(session, accept, "opener", session.output());
    screen->ListenEvent(Observer::downLoad_percent, percent);
    return screen;
}

} // namespace

// Unpacking is progress at 100; failure stops at 62 first, then loses the network.
Commands updateScreens() {
    return {
        {"DownLoadLayer", showCheck},
        {"DownLoadNewVersion", [](Session&, Words&) { showPrompt(); }},
        {"DownLoadProgress", [](Session& session, Words&) { showProgress(session, 62); }},
        {"DownLoadUnpacking", [](Session& session, Words&) { showProgress(session, 100); }},
        {"DownLoadFailure",
         [](Session& session, Words&) { showProgress(session, 62)->ListenEvent(Observer::downLoad_noNetWork, {}); }},
    };
}

} // namespace playtest
