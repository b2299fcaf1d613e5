#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"

namespace tarnvale {

/// The comic of the accident: two pages of five panels, which come in one by one. A tap turns a finished page, and
/// after the second it sends `loginLayer_actFourFinish` and goes.
///
/// The layout shows each page as it ends up.
class ComicLayer : public LayerObj, public ObserverLayer {
public:
    ComicLayer() : LayerObj(kBlack) {}

protected:
    void onCreate() override;

private:
    enum class State { Playing, PageOneDone, PageTwoDone };
    enum class From { Below = -1, Above = 1 };

    /// Of a panel's entrance.
    static constexpr Seconds time = 0.2s;

    void playPageOne();
    void playPageTwo();
    void tapped();

    // The steps of a page, each an action for the layer itself to run.
    Action strikeFirstPanel();
    Action slamDown(std::string_view panelName);
    Action slideIn(std::string_view panelName, From from, Seconds duration = time);
    Action shake(std::string_view panelName, Vec2 swing);
    Action popUp(std::string_view caption);
    Action keepMoving(std::string_view caption, std::vector<Action> motion);
    Action waitForTap(State done);

    State flag = State::Playing;
    Handle<Node> continueSprite;
};

} // namespace tarnvale
