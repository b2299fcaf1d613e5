// What `open` can open. Each opener takes its arguments from the rest of the line, or uses sample ones.
#pragma once

#include "playtest/Commands.h"

namespace playtest {

/// Screens for looking at one asset: a layout, a particle effect, a figure.
Commands assetViewers();
/// A story battle and the duel without their controls, on automatic play.
Commands battleViewers();

} // namespace playtest
