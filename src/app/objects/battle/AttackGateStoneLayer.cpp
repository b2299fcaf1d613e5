/*
 * Moves one piece of debris by a step each frame, first under gravity and then along the ground
 * under drag. `start` draws the random values before it creates the sprite and the frame callback,
 * and the sign of the horizontal speed tells `calculate` when rolling is over.
 */
#include "app/objects/battle/AttackGateStoneLayer.h"

#include "engine/system/Random.h"

namespace tarnvale {

using namespace engine;

namespace {
float drawAround(float value, float spread) {
    return float(Random::current().between(int(value - spread), int(value + spread)));
}
} // namespace

// Drag changes sign along with the speed, so that it still slows the piece down.
void AttackGateStoneLayer::reverse() {
    speedX_ = -speedX_;
    drag_ = -drag_;
    left_ = true;
}

void AttackGateStoneLayer::randomAll() {
    Random& dice = Random::current();
    // The spread is widened first and then used for all three draws. At 150, a speed of 300 is
    // drawn from 150 to 450.
    spread_ = float(dice.between(int(spread_), int(spread_) + 100));
    speedY_ = drawAround(speedY_, spread_);
    drag_ = drawAround(drag_, spread_);
    speedX_ = drawAround(speedX_, spread_);
}

void AttackGateStoneLayer::start() {
    randomAll();
    initNode();
}

void AttackGateStoneLayer::initNode() {
    sprite_ = add<Sprite>(Random::current().between(0, 1) ? "mapB_attackWood.png" : "mapB_attackStone.png");
    const Size size = sprite_->contentSize();
    // A picture of 40 by 60 turns by 10 for each unit travelled, and backwards when it moves left.
    rotationPerUnit_ = (size.width / 2 + size.height / 2) / 5;
    everyFrame([this](Seconds elapsed) { calculate(float(elapsed.count())); });
}

void AttackGateStoneLayer::calculate(float t) {
    // Drag has brought the speed to zero or past it; going on would roll the piece back.
    if (left_ ? speedX_ >= 0 : speedX_ <= 0)
        return;
    const Vec2 at = position();
    float dx = 0;
    if (at.y <= groundY_) {
        speedY_ = 0;
        dx = speedX_ * t - drag_ * t * t / 2;
        setPosition({at.x + dx, groundY_});
        speedX_ -= drag_ * t;
    } else {
        dx = speedX_ * t;
        setPosition({at.x + dx, at.y + speedY_ * t - gravity_ * t * t / 2});
        speedY_ -= gravity_ * t;
    }
    rotationSum_ += rotationPerUnit_ * dx;
    if (sprite_)
        sprite_->setRotation(rotationSum_);
    // `falling_` lets the removal timer be set only once. It is set no later than the first step
    // on the ground, so a piece that stops rolling is still removed.
    if (!falling_ && speedY_ <= 0) {
        falling_ = true;
        after(kLinger, [this] { removeFromParent(); });
    }
}

} // namespace tarnvale
