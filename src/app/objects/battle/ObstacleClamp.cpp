/*
 * Takes a hanging trap through three stages: it sways between two pictures, freezes on the second,
 * then falls, blinks and removes itself. dropObstacle belongs before startDrop, since the endless
 * sway would otherwise go on through the fall. With an empty id no sprite is made, and both stages
 * then do nothing.
 */
#include "app/objects/battle/ObstacleClamp.h"

#include "app/objects/battle/ObstacleBase.h"
#include "engine/action/Actions.h"

#include <fmt/core.h>

namespace tarnvale {

using namespace engine;

ObstacleClamp::ObstacleClamp(const ObstacleRecord& record, float) : obstacleId_(record.ObstacleId.value_or("")) {}

void ObstacleClamp::onCreate() {
    if (obstacleId_.empty())
        return;
    const std::vector<std::string> frames{fmt::format("mapB_{}_1.png", obstacleId_),
                                          fmt::format("mapB_{}_2.png", obstacleId_)};
    sprite_ = add<Sprite>(frames.front());
    sprite_->setScale(ObstacleBase::kScale);
    sprite_->setPosition({0, sprite_->contentSize().height / 2});
    sprite_->run(act::forever(act::animate(frames, 0.5s)));
}

Rect ObstacleClamp::getObstacleRect() const {
    return sprite_ ? sprite_->boundsInParent() : Rect{};
}

void ObstacleClamp::dropObstacle() {
    if (!sprite_)
        return;
    sprite_->stopAllActions();
    sprite_->setPicture(fmt::format("mapB_{}_2.png", obstacleId_));
}

void ObstacleClamp::startDrop(ObstacleItem& item) {
    if (!sprite_)
        return;
    ObstacleItem* landed = &item;
    // landingY_ is read while the sequence is being built, so setHeroPosY must come first. `item`
    // is held by a bare pointer and has to outlive the fall.
    sprite_->run(
        act::sequence({act::moveTo(kFallTime, {0, landingY_}, Ease::SineIn), act::call([landed] { landed->setHp(0); }),
                       act::blink(1s, 5), act::call([this] { removeFromParent(); })}));
}

} // namespace tarnvale
