// What `open` can open: one group to a feature, in openers/. An opener opens its screen as the game would, with the
// arguments on the rest of the line or with sample ones.
#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ScreenRegistry.h"
#include "playtest/Commands.h"

namespace playtest {

/// Screens for looking at one asset: a layout, a particle effect, a figure.
Commands assetViewers();
/// A story battle and the duel without their controls, on automatic play.
Commands battleViewers();
Commands diaryScreens();
/// The dialogue and the pause, over a battle that stands still.
Commands battleOverlays();
/// The screens that end a battle, over a battlefield.
Commands battleResultScreens();
Commands openingScreens();
Commands prototypeScreens();
Commands settingsScreens();
Commands shellScreens();
Commands hubScreens();
Commands rewardScreens();
Commands gearScreens();
Commands updateScreens();
Commands modesScreens();

/// The hub if it is there, or else the scene.
engine::Node& usualHost();
/// An opener that puts a page into a new frame.
Command inFrame(tarnvale::ScreenId<tarnvale::LayerObj> page);

} // namespace playtest
