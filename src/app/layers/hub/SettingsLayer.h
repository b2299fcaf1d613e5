#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ScreenRegistry.h"

namespace tarnvale {

/// The settings page: the two volumes, which last while the game runs, and the ways to the help and about pages.
class SettingsLayer : public LayerObj {
protected:
    void onCreate() override;
};

/// Puts the settings page into the registry.
void registerSettingsScreens(ScreenRegistry& screens);

} // namespace tarnvale
