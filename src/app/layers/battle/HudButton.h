#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// Makes `button` one of the battle's action buttons: it swells while pressed, with `alsoSwells` beside it, calls
/// `released` when a touch that began on it ends on it, and shrinks back when the touch ends anywhere or is taken away.
void onHudPress(const Handle<Node>& button, std::function<void()> released, const Handle<Node>& alsoSwells = nullptr);

} // namespace tarnvale
