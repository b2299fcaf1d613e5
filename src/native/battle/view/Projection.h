// From places on the field to points in the battle's node.
#pragma once

#include "engine/system/Geometry.h"
#include "native/battle/model/Unit.h"

namespace tarnvale::battle {

/// The y on which obstacles stand in the hero's way, on every battlefield and in the duel's arena.
inline constexpr float kGroundLine = 190;
/// The band in which feet stand: its middle, and how far it goes to the front and to the back.
inline constexpr float kGroundMiddle = 204;
inline constexpr float kGroundDepth = 25;

/// The point of the ground under a place.
inline engine::Vec2 footOf(const Place& place) {
    return {place.x, kGroundMiddle + kGroundDepth * place.depth};
}

inline engine::Vec2 pointOf(const Place& place) {
    return footOf(place) + engine::Vec2(0, place.height);
}

/// What stands further in front is drawn later.
inline int orderOf(const Place& place) {
    return int(-kGroundDepth * place.depth);
}

inline Place between(const Place& from, const Place& to, float blend) {
    return {engine::mix(from.x, to.x, blend), engine::mix(from.depth, to.depth, blend),
            engine::mix(from.height, to.height, blend)};
}

} // namespace tarnvale::battle
