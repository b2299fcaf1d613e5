#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// Shows a "tap to go on" prompt, blinking until its actions are stopped.
inline void startBlinking(Node& prompt) {
    prompt.setVisible(true);
    prompt.run(act::forever(act::blink(0.5s, 1)));
}

} // namespace tarnvale
