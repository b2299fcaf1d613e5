#include "engine/scene/Director.h"

#include <utility>

namespace engine {

Director::Director(Size visibleSize) : visibleSize_(visibleSize), backstage_(create<Node>()), scene_(create<Scene>()) {
    backstage_->enterStage();
    scene_->enterStage();
}

Director::~Director() {
    shutDown();
}

// The last scene goes without its `onExit`: a game may be killed at any instant, so nothing can depend on one.
void Director::shutDown() {
    backstage_.reset();
    next_.reset();
    scene_.reset();
    destroyDiscarded();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, SceneKeeper keeper) {
    if (next_)
        discard(std::move(next_));
    next_ = std::move(scene);
    keeper_ = std::move(keeper);
}

void Director::step(Seconds elapsed) {
    for (const Input::TouchEvent& event : Input::current().takeTouches())
        touches_.dispatch(*scene_, event);
    for (const Input::WheelEvent& event : Input::current().takeWheels())
        TouchDispatcher::dispatch(*scene_, event);

    scheduler_.step(std::min(elapsed, kLongestFrame));

    // A scene may ask for the next as it enters.
    while (next_) {
        scene_->leaveStage();
        auto old = std::exchange(scene_, std::move(next_));
        if (const SceneKeeper keeper = std::exchange(keeper_, nullptr))
            keeper(std::move(old));
        else
            discard(std::move(old));
        destroyDiscarded();
        scene_->enterStage();
    }
    destroyDiscarded();
}

void Director::draw(Renderer& renderer) const {
    scene_->render(renderer, {});
}

void Director::destroyDiscarded() {
    // A destructor may remove further nodes.
    while (!discarded_.empty())
        std::exchange(discarded_, {});
}

} // namespace engine
