#pragma once

#include "engine/scene/Sprite.h"

namespace tarnvale::battle {

/// The small bar over a figure. What has just been lost lingers in white before it drains away.
class LifeBar : public engine::Node {
public:
    LifeBar(float width, engine::Color color);

    /// From 0 to 1.
    void setShare(float share);

private:
    engine::Handle<engine::Sprite> addStrip(engine::Color color);
    void fit(engine::Sprite& strip, float share) const;

    float width_;
    float share_ = 1;
    float lingering_ = 1;
    engine::Handle<engine::Sprite> lost_;
    engine::Handle<engine::Sprite> left_;
};

} // namespace tarnvale::battle
