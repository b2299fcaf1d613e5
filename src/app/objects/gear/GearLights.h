// The light in which a piece flies to the slot it was put on, or a gem to its tile once composed.
#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// Darkens the screen and takes every touch for the 3.5 s it lasts: a light swells and turns about the picture on its
/// dish, and both fly to the target and fade.
class FlyInLight : public Layer {
public:
    static constexpr Seconds kLength = 3.5s;

protected:
    struct Show {
        std::string picture;
        Vec2 target; ///< On the screen.
        float scale;
    };

    explicit FlyInLight(Show show);
    void onCreate() override;

private:
    Show show_;
};

/// For a piece put on: from its picture's path without ".png", to its slot. It sounds as it begins.
class EquipUpLight : public FlyInLight {
public:
    EquipUpLight(std::string_view path, Vec2 target);

protected:
    void onCreate() override;
};

/// For a gem composed: from its id, to its tile.
class GemCompLight : public FlyInLight {
public:
    GemCompLight(std::string_view gemId, Vec2 target);
};

} // namespace tarnvale
