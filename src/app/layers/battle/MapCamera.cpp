/*
 * Computes where the map should stand for the hero, eases it there, and wraps a two-tile layer as
 * it moves. All three work on plain positions, with the map's x falling as the hero walks right;
 * the caller carries the speed and direction between frames.
 */
#include "app/layers/battle/MapCamera.h"

namespace tarnvale {

CameraStep moveBorder(float heroX, float previousX, MoveDir direction, float screenWidth, float mapWidth) {
    // On a screen 900 wide and a map of 3000, a hero at 1000 wants -700. At 200 he wants 100, held
    // to 0; at 2800 he wants -2500, held to -2100.
    const float wanted = screenWidth / 3 - heroX;
    const float leftmost = -(mapWidth - screenWidth);
    if (wanted > 0)
        return {0, direction};
    if (wanted < leftmost)
        return {leftmost, direction};
    if (wanted < previousX)
        direction = MoveDir::Left;
    else if (wanted > previousX)
        direction = MoveDir::Right;
    return {wanted, direction};
}

float followSmoothly(float x, float wanted, float& speed, float lag, float elapsed) {
    // A critically damped spring, in the closed form that is stable at any frame time.
    const float omega = 2 / lag;
    const float t = omega * elapsed;
    const float decay = 1 / (1 + t + 0.48f * t * t + 0.235f * t * t * t);
    const float offset = x - wanted;
    const float pull = (speed + omega * offset) * elapsed;
    speed = (speed - omega * pull) * decay;
    return wanted + (offset + pull) * decay;
}

void CircleMove::MoveCloud(float mapX, MoveDir mapDirection) {
    const float width = nodeWidth;
    if (mapDirection != MoveDir::None && mapDirection != direction) {
        // A turn moves the wrap point by one width: at width 1000, a d of -80 becomes 920 when the
        // map turns right, so it wraps back after 80 more.
        preScreenPosX += mapDirection == MoveDir::Left ? width : -width;
        direction = mapDirection;
    }
    nowScreenPosX = mapX * SpeedPercent;
    const float d = nowScreenPosX - preScreenPosX + mapX;
    if (Node1 && Node2 && Node1->position().x != Node2->position().x) {
        const bool firstLeft = Node1->position().x < Node2->position().x;
        engine::Node& left = firstLeft ? *Node1 : *Node2;
        engine::Node& right = firstLeft ? *Node2 : *Node1;
        if (d <= -width) {
            left.setX(right.position().x + width);
            preScreenPosX -= width;
        } else if (d >= width) {
            right.setX(left.position().x - width);
            preScreenPosX += width;
        }
    } else if (d <= -width) {
        preScreenPosX -= width;
    } else if (d >= width) {
        preScreenPosX += width;
    }
    if (Layer)
        Layer->setX(LayerOri_x + nowScreenPosX);
}

} // namespace tarnvale
