#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"

namespace tarnvale {

/// A chase in five pictures. One tap unfolds it, and the next sends `loginLayer_actFourFinish`.
class LoginTalkActFourLayer : public LayerObj, public ObserverLayer {
protected:
    void onCreate() override;

private:
    enum class Stage { Waiting, Unfolding, Shown };

    void tapped();
    Action reveal(std::string_view picture) const;

    Stage stage_ = Stage::Waiting;
    Vec2 killerPost_; ///< Where the first panel stands on the page.
};

} // namespace tarnvale
