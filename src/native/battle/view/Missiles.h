#pragma once

#include "native/battle/model/Hazard.h"
#include "native/battle/view/NodesById.h"
#include "native/battle/view/Scenery.h"

#include <span>

namespace tarnvale::battle {

/// Shows the blows that are on their way: arrows, bombs, waves of fire.
class Missiles {
public:
    explicit Missiles(Scenery& scenery) : scenery_(scenery) {}

    void follow(std::span<const Hazard> hazards, float blend);

private:
    Scenery& scenery_;
    NodesById<Effect> missiles_;
};

} // namespace tarnvale::battle
