#pragma once

#include "app/common/Services.h"

namespace tarnvale {

/// The first screen of that class on the stage, or null.
template <class T>
T* screenOf(engine::Node& node = runningScene()) {
    if (auto* found = dynamic_cast<T*>(&node))
        return found;
    for (engine::Node* child : node.children())
        if (T* found = screenOf<T>(*child))
            return found;
    return nullptr;
}

} // namespace tarnvale
