#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"

namespace tarnvale {

/// The hero comes to: a glimpse of the new world, a blink, and his eyes open. Then it sends
/// `loginLayer_actFiveFinish`.
class LoginTalkActFiveLayer : public LayerObj, public ObserverLayer {
public:
    LoginTalkActFiveLayer() : LayerObj(kBlack) {}

protected:
    void onCreate() override;

private:
    void openLids();
};

} // namespace tarnvale
