#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The light in which a piece that has just been put on, or a gem just composed, flies to its place. The screen is
/// dark and takes no touches while it lasts.
class EquipUpLight : public LayerObj {
public:
    static constexpr int kZ = 200;

    /// `picture` is shown at `scale` in the light, and flies to `target`, on the screen.
    EquipUpLight(std::string picture, Vec2 target, float scale = 0.9f, bool sounds = true)
        : picture_(std::move(picture)), target_(target), scale_(scale), sounds_(sounds) {}

protected:
    void onCreate() override;

private:
    std::string picture_;
    Vec2 target_;
    float scale_;
    bool sounds_;
};

} // namespace tarnvale
