// What moves on the hub only to make it feel alive.
#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// Sets the flags, the fire and the clouds going, and the buttons that call for attention.
void animateCamp(Layout& camp);

/// Rain or wind, by chance.
void addWeather(Node& hub);

/// Answers a tap on `ground` with sparks on `hub`.
void sparkleOnTap(Node& ground, Node& hub);

} // namespace tarnvale
