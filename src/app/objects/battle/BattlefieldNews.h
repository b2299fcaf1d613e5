// What the battle's controller tells its battlefield about the obstacles, through `ObserverLayer`.
#pragma once

#include "native/battle/ObstacleItem.h"

#include <optional>

namespace tarnvale {

/// With `mapObstacleCreateAndRect`: one obstacle to draw. Whatever is missing leaves it undrawn.
struct ObstacleRecord {
    ObstacleItem* ObstacleData = nullptr;
    std::optional<std::string> LevelsId;
    std::optional<std::string> ObstacleId;
    std::optional<int> Level;
    std::optional<float> PercentPos; ///< A share of the map's width.
    bool IsFriend = false;
    std::optional<int> Index;

    static ObstacleRecord of(ObstacleItem& item) {
        return {&item,           item.getLevelsId(), item.getObstacleId(), item.getLevel(), item.getPos() / 100,
                item.isFriend(), item.getIndex()};
    }
};

/// With `levels_Obstacle_drop`: a trap begins to fall.
struct ObstacleDrop {
    int state = 0;
    std::string obstacleId;
    ObstacleItem* obstacleData = nullptr;
    int Index = 0;
};

} // namespace tarnvale
