#pragma once

#include "native/battle/LevelsMap.h"

#include <optional>

namespace tarnvale {

/// A battle's controller as the screens over the battle see it. The story's and the duel's implement it.
class CombatControl {
public:
    /// The fight goes on, and so does the HUD.
    virtual void resumeCombat() = 0;
    /// The story level and difficulty being fought; nothing in the duel.
    virtual std::optional<LevelsMap> storyLevel() const = 0;

protected:
    ~CombatControl() = default;
};

} // namespace tarnvale
