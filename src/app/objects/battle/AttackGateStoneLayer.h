#pragma once

#include "engine/scene/Sprite.h"

namespace tarnvale {

/// A piece of wood or stone knocked off a gate: it flies in an arc, lands, rolls to a stop against the ground's drag,
/// and goes 3 s after the top of its arc. Speeds are in units a second.
class AttackGateStoneLayer : public engine::Node {
public:
    static constexpr engine::Seconds kLinger{3.0};

    explicit AttackGateStoneLayer(float groundY) : groundY_(groundY) {}

    /// Thrown to the left; call before `start`.
    void reverse();
    /// Draws its speeds and its picture, and sets it flying.
    void start();
    /// One step of its flight, `t` seconds long.
    void calculate(float t);

    float horizontalSpeed() const { return speedX_; }
    float verticalSpeed() const { return speedY_; }
    float drag() const { return drag_; }
    bool thrownLeft() const { return left_; }

private:
    void randomAll();
    void initNode();

    float speedX_ = 300;
    float speedY_ = 200;
    float gravity_ = 400;
    float drag_ = 300;
    float spread_ = 100;
    float groundY_;
    float rotationSum_ = 0;
    float rotationPerUnit_ = 0;
    bool left_ = false;
    bool falling_ = false;
    engine::Handle<engine::Sprite> sprite_;
};

} // namespace tarnvale
