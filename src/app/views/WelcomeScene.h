#pragma once

#include "packages/mvc/ViewBase.h"

namespace tarnvale {

/// The fork after the update check, which shows nothing itself: a new player gets the opening story, any other the hub.
class WelcomeScene : public ViewBase {
public:
    /// Starts decoding the largest pictures of the first screen, while the rest of the game starts.
    static void prefetch();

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
