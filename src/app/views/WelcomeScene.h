#pragma once

#include "packages/mvc/ViewBase.h"

namespace tarnvale {

/// The fork after the update check, which shows nothing itself: a new player gets the opening story, any other the hub.
class WelcomeScene : public ViewBase {
protected:
    void onCreate() override;
    void onEnter() override { EnterGame(); }
    void onExit() override;

private:
    void EnterGame();
    static bool isFirst();
    void createLoginTalk();
};

} // namespace tarnvale
