#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

/// Runs the scene: its touches, its time, the change to the next, and the end of removed nodes.
class Director : public Service<Director> {
public:
    /// One frame counts at most this much, so that a stall does not fast-forward the game.
    static constexpr Seconds kLongestFrame = 0.25s;

    /// Takes over a scene that has exited, and may go on drawing it.
    using SceneKeeper = std::function<void(std::unique_ptr<Scene>)>;

    /// Starts with an empty scene.
    explicit Director(Size visibleSize);
    ~Director();

    Size visibleSize() const { return visibleSize_; }
    Scene& scene() { return *scene_; }

    /// Takes effect at the end of the frame: the old scene exits, then the new one enters. Until then no touch
    /// reaches the old one. It is destroyed in between, unless there is a `keeper`.
    void replaceScene(std::unique_ptr<Scene> scene, SceneKeeper keeper = {});
    /// The same with a new scene that holds `view`.
    template <class T>
    Handle<T> replaceSceneWith(std::unique_ptr<T> view) {
        auto scene = create<Scene>();
        Handle<T> handle = scene->addChild(std::move(view));
        replaceScene(std::move(scene));
        return handle;
    }
    bool isLeaving() const { return next_ != nullptr; }

    /// A node that is never drawn and outlives every scene, for timers that must too.
    Node& backstage() { return *backstage_; }

    /// Destroys every node, for an owner that is about to stop services they use. Nothing can be run afterwards.
    void shutDown();

    void step(Seconds elapsed);
    void draw(Renderer& renderer) const;

private:
    friend class Node;

    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }
    void destroyDiscarded();

    Size visibleSize_;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    std::unique_ptr<Node> backstage_;
    std::vector<std::unique_ptr<Node>> discarded_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> next_;
    SceneKeeper keeper_;
};

/// The size of the screen in design units.
inline Size visibleSize() {
    return Director::current().visibleSize();
}

} // namespace engine
