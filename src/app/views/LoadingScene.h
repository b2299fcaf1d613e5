#pragma once

#include "app/common/ObserverLayer.h"
#include "app/common/Screens.h"

namespace tarnvale {

/// The screen between two scenes: the hero thrashes a boss over a tip while the next scene's pictures load. When they
/// have, and its least time has passed, it sends `loginLayer_barrageEnd` and changes to that scene.
class LoadingScene : public ViewBase, public ObserverLayer {
public:
    static constexpr std::string_view RESOURCE_FILENAME = "resources/csb/Loading1Scene.csb";

    explicit LoadingScene(const LoadingParams& params);

protected:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

private:
    void setParams(const LoadingParams& params);
    void drainBossLife();
    void stageFight();
    void loadingRes();
    void readAhead();
    void finishAhead();
    void callbackResource(int percent);
    void loadingOk();

    LoadingParams params_;
    std::unique_ptr<ResAsyncManager> resManager_;
    bool step = false; ///< The least time has passed.
    bool isLoadRes = false;
    bool handedOver_ = false; ///< The next scene has been made.
    Scheduled lifeTimer_;
    /// With the format that the scene asks for, if it asks for one.
    std::vector<std::pair<std::string, std::optional<PixelFormat>>> picturesAhead_;
    std::vector<std::string> figuresAhead_;
    Scheduled readingAhead_;
};

} // namespace tarnvale
