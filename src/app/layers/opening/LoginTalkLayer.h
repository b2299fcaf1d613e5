#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"

namespace tarnvale {

/// The opening story that a new player sees: the flat phone, a mock loading screen, the comic, the eyes opening, and
/// the talk in which the hero is named. Each act reports its end, and this puts on the next.
class LoginTalkLayer : public LayerObj, public ObserverLayer {
public:
    void ListenEvent(Observer id, const std::any& payload) override;

protected:
    void onCreate() override;

private:
    void ActOne();
    void ActTwo();
    void ActThree();
    void ActFour();
    void ActFive();
    void ActSix();

    /// Takes off the act that has ended, if it is still there, and puts on `next`.
    Handle<Node> changeAct(const Handle<Node>& ended, std::unique_ptr<Node> next);

    Handle<Node> actOneLayer_;
    Handle<Node> LoadingScene_;
    Handle<Node> cartoonLayer_;
    Handle<Node> actFourLayer_;
    Handle<Node> actFiveLayer_;
};

} // namespace tarnvale
