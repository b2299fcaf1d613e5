#pragma once

#include "app/common/ObserverLayer.h"
#include "app/objects/battle/BattlefieldNews.h"
#include "engine/scene/Sprite.h"

namespace tarnvale {

/// A trap that hangs over the way, swaying, until the fight lets it fall onto the hero's line.
class ObstacleClamp : public engine::Node, public ObserverLayer {
public:
    static constexpr engine::Seconds kFallTime{0.2};

    ObstacleClamp(const ObstacleRecord& record, float heroY);

    engine::Rect getObstacleRect() const;
    /// Where it lands, in its own space.
    void setHeroPosY(float y) { landingY_ = y; }
    /// It stops swaying and opens its jaws.
    void dropObstacle();
    /// It falls, tells `item` that it has landed, blinks and goes.
    void startDrop(ObstacleItem& item);

    const engine::Handle<engine::Sprite>& sprite() const { return sprite_; }

protected:
    void onCreate() override;

private:
    std::string obstacleId_;
    engine::Handle<engine::Sprite> sprite_;
    float landingY_ = 0;
};

} // namespace tarnvale
