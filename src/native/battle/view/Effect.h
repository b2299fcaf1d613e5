#pragma once

#include "engine/animation/Skeleton.h"
#include "native/battle/content/Looks.h"

namespace tarnvale::battle {

/// One animated effect: a spark, a burst, a missile, the sign of a status.
class Effect : public engine::Skeleton {
public:
    enum class Life {
        Once, ///< it removes itself when it has played
        Loop,
    };

    Effect(const EffectRow& row, Life life, int facing = 1, float size = 1);

    /// Puts it where its row wants it over `ground`.
    void placeAt(engine::Vec2 ground) { setPosition(ground + engine::Vec2(0, height_)); }

private:
    float height_;
};

} // namespace tarnvale::battle
