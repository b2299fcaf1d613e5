#pragma once

#include "app/common/LoadingTarget.h"
#include "app/layers/battle/MapScene.h"

namespace tarnvale {

/// A story battle's scene, which holds its battlefield. The loading screen tells it the level, the difficulty and
/// whether the general was fed.
class CombatScene : public LoadingTarget {
public:
    void setMapId(int level) override { level_ = level; }
    void setSelectDiff(int difficulty) override { difficulty_ = difficulty; }

    Handle<MapScene> mapScene() const { return mapScene_; }

protected:
    void onEnter() override;

private:
    int level_ = 1;
    int difficulty_ = 1;
    Handle<MapScene> mapScene_;
};

} // namespace tarnvale
