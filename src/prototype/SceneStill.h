#pragma once

#include "engine/scene/Scene.h"

namespace tarnvale {

/// The picture of a scene that has exited: it is drawn as it last stood, but neither moves nor hears.
class SceneStill : public engine::Layer {
public:
    SceneStill() : Layer(engine::kBlack) {}

    void keep(std::unique_ptr<engine::Scene> scene) { scene_ = std::move(scene); }

protected:
    void draw(engine::Renderer& renderer, const Placement& placement) const override {
        Layer::draw(renderer, placement);
        if (scene_)
            scene_->render(renderer, placement);
    }

private:
    std::unique_ptr<engine::Scene> scene_;
};

} // namespace tarnvale
