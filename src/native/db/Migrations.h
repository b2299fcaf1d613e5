#pragma once

#include "native/save/Schema.h"

namespace tarnvale {

/// The history of the game's save. A new field needs no migration, since it reads as its initial value; renaming a
/// key or changing what a value means does. Append it here, and never change or remove one that has been released.
inline Schema gameSchema() {
    return {.migrations = {}};
}

} // namespace tarnvale
