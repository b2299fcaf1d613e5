/*
 * Sets up a skeleton from its row: `facing` mirrors it sideways only, and the row's scale is
 * multiplied by `size`.
 */
#include "native/battle/view/Effect.h"

namespace tarnvale::battle {

Effect::Effect(const EffectRow& row, Life life, int facing, float size) : Skeleton(row.skeleton), height_(row.height) {
    setScale(engine::Vec2(float(facing), 1) * (row.scale * size));
    placeAt({});
    if (life == Life::Loop)
        setAnimation(row.animation, {.loop = true});
    else
        setAnimation(row.animation, {.onComplete = [this] { removeFromParent(); }});
}

} // namespace tarnvale::battle
