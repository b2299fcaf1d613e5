#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"

namespace tarnvale {

/// The first thing a new player sees: a flat phone, and its owner's thoughts drifting by. A tap ends it with
/// `loginLayer_actOneFinish`.
class LoginTalkActOneLayer : public LayerObj, public ObserverLayer {
protected:
    void onCreate() override;

private:
    void driftThoughts(const Node& thoughts);
    void finish();
};

} // namespace tarnvale
