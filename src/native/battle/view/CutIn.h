#pragma once

#include "native/battle/view/Effect.h"

namespace tarnvale::battle {

/// The banner on which a general sweeps across the darkened screen before his strike. It belongs on the scene,
/// and removes itself.
class CutIn : public engine::Node {
public:
    CutIn(const Fighter& general, std::string_view skeleton, const EffectRow& banner, engine::Seconds duration);
};

} // namespace tarnvale::battle
