#pragma once

#include "app/common/AppState.h"
#include "app/common/ScreenRegistry.h"
#include "app/configs/GameTables.h"
#include "app/loader/UpdateSettings.h"
#include "app/manager/HeroManager.h"

namespace tarnvale {

/// The owner of what the screens share. It needs the engine and the native layer.
class App {
public:
    /// Fills the registry of screens, and asks for the first scene.
    explicit App(const UpdateSettings& updates);

private:
    GameTables tables_;
    AppState state_;
    HeroManager heroes_;
    ScreenRegistry screens_;
};

} // namespace tarnvale
