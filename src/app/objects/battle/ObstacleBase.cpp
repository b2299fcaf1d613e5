/*
 * Draws an obstacle with a health bar that shows for a while after each change. `onCreate` builds
 * the sprite, then the bar placed from it, then the callback that hides the bar again.
 * `changeObstacle` takes the remaining percentage, and at zero or below removes the node. The
 * thorn variant keeps one looping animation in place of whole and damaged pictures.
 */
#include "app/objects/battle/ObstacleBase.h"

#include "engine/action/Actions.h"

#include <fmt/core.h>

namespace tarnvale {

using namespace engine;

namespace {
constexpr float kDamagedBelow = 30;
}

ObstacleBase::ObstacleBase(const ObstacleRecord& record) : obstacleId_(record.ObstacleId.value_or("")) {}

void ObstacleBase::onCreate() {
    // Without an id there is neither sprite nor bar, which is why `changeObstacle` tests `sprite_`
    // before it touches either.
    if (obstacleId_.empty())
        return;
    CreateObstacle(1);
    CreateProgress();
    everyFrame([this](Seconds elapsed) {
        if (barTime_ <= Seconds(0))
            return;
        barTime_ -= elapsed;
        if (barTime_ <= Seconds(0)) {
            barTime_ = Seconds(0);
            bar_->setVisible(false);
        }
    });
}

void ObstacleBase::CreateObstacle(int state) {
    const std::string picture =
        state == 1 ? fmt::format("mapB_{}.png", obstacleId_) : fmt::format("mapB_Damage_{}.png", obstacleId_);
    // The first call creates the sprite; later ones only swap its picture, keeping scale and
    // position.
    if (!sprite_) {
        sprite_ = add<Sprite>(picture);
        sprite_->setScale(kScale);
        sprite_->setPosition({0, sprite_->contentSize().height / 2});
    } else {
        sprite_->setPicture(picture);
    }
}

// Needs `sprite_`, so it must follow `CreateObstacle`.
void ObstacleBase::CreateProgress() {
    bar_ = add<Node>();
    bar_->setPosition({sprite_->position().x, sprite_->position().y + sprite_->contentSize().height / 2 + 20});
    bar_->add<Sprite>("MapC1__barBk.png");
    loadingBar_ = bar_->add<ProgressBar>("MapC1_LoadingBar.png");
    loadingBar_->setPercent(100);
    bar_->setVisible(false);
}

Rect ObstacleBase::getObstacleRect() const {
    return sprite_ ? sprite_->boundsInParent() : Rect{};
}

void ObstacleBase::showBar(float percent) {
    loadingBar_->setPercent(percent);
    bar_->setVisible(true);
    // Another change while the bar is visible starts the full time again.
    barTime_ = kBarShown;
}

void ObstacleBase::changeObstacle(float percent) {
    if (!sprite_)
        return;
    // At exactly 30 the damaged picture is used; a later rise above 30 brings the whole one back.
    CreateObstacle(percent <= kDamagedBelow ? 2 : 1);
    if (percent <= 0)
        return removeFromParent();
    showBar(percent);
}

// The state is ignored, and a second call does nothing, so the animation is not restarted.
void ObstacleThorn::CreateObstacle(int) {
    if (sprite_)
        return;
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 3; ++frame)
        frames.push_back(fmt::format("mapB_{}_{}.png", obstacleId_, frame));
    sprite_ = add<Sprite>(frames.front());
    sprite_->setScale(kScale);
    sprite_->setPosition({0, sprite_->contentSize().height / 2});
    sprite_->run(act::forever(act::animate(frames, 0.2s)));
}

void ObstacleThorn::changeObstacle(float percent) {
    if (!sprite_)
        return;
    if (percent <= 0)
        return removeFromParent();
    showBar(percent);
}

} // namespace tarnvale
