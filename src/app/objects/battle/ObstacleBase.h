#pragma once

#include "app/common/ObserverLayer.h"
#include "app/objects/battle/BattlefieldNews.h"
#include "engine/scene/ProgressBar.h"

namespace tarnvale {

/// A railing across the way: whole, then broken below 30% of its strength, with a bar that shows for 3 s after a hit.
/// Its picture is drawn at twice its size, its foot a quarter of the way up.
class ObstacleBase : public engine::Node, public ObserverLayer {
public:
    static constexpr float kScale = 2;
    static constexpr engine::Seconds kBarShown{3.0};

    explicit ObstacleBase(const ObstacleRecord& record);

    /// The picture's box, in the view's own space.
    engine::Rect getObstacleRect() const;
    /// Its strength has fallen or risen to `percent`; at 0 it is gone.
    virtual void changeObstacle(float percent);

    const std::string& obstacleId() const { return obstacleId_; }
    const engine::Handle<engine::Sprite>& sprite() const { return sprite_; }
    bool barShown() const { return bar_ && bar_->isVisible(); }

protected:
    void onCreate() override;
    virtual void CreateObstacle(int state);
    void CreateProgress();
    void showBar(float percent);

    std::string obstacleId_;
    engine::Handle<engine::Sprite> sprite_;
    engine::Handle<engine::Node> bar_;
    engine::Handle<engine::ProgressBar> loadingBar_;
    engine::Seconds barTime_{0};
};

/// Thorns, which writhe and have no broken look.
class ObstacleThorn : public ObstacleBase {
public:
    using ObstacleBase::ObstacleBase;

    void changeObstacle(float percent) override;

protected:
    void CreateObstacle(int state) override;
};

} // namespace tarnvale
