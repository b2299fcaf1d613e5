// How the battlefield follows the hero, and how its foreground passes faster than the ground.
#pragma once

#include "engine/scene/Node.h"

namespace tarnvale {

/// Which way the map last moved: left is towards smaller x.
enum class MoveDir { None = 0, Left = 1, Right = 2 };

/// Where the map stands for the hero at `heroX`: he is kept a third of the way across the screen, except near the
/// map's ends. The direction changes only when the map is free to move.
struct CameraStep {
    float x;
    MoveDir direction;
};
CameraStep moveBorder(float heroX, float previousX, MoveDir direction, float screenWidth, float mapWidth);

/// Where the map at `x`, moving at `speed` units a second, stands `elapsed` seconds later on its way to `wanted`. It
/// eases in and out of every change of the hero's pace, so that his lunges and turns do not jerk the whole field,
/// and it keeps up with a steady walk about `lag` seconds behind. `speed` is carried from one frame to the next.
float followSmoothly(float x, float wanted, float& speed, float lag, float elapsed);

/// A layer of two tiles, each as wide as the map, that wraps round as the map moves.
struct CircleMove {
    engine::Handle<engine::Node> Layer;
    float LayerOri_x = 0;
    engine::Handle<engine::Node> Node1;
    engine::Handle<engine::Node> Node2;
    float nodeWidth = 0;
    float SpeedPercent = 0.8f;
    MoveDir direction = MoveDir::Left;
    float preScreenPosX = 0;
    float nowScreenPosX = 0;

    /// After the map has moved to `mapX`, going `mapDirection`.
    void MoveCloud(float mapX, MoveDir mapDirection);
};

} // namespace tarnvale
