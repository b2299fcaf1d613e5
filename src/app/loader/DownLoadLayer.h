#pragma once

#include "app/loader/Assets.h"
#include "app/loader/WaitingDots.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace tarnvale {

/// The first screen: "checking for updates". It leads to the update prompt, or into the game.
class DownLoadLayer : public engine::Layer, public ObserverLayer {
public:
    explicit DownLoadLayer(UpdateSettings settings) : asserts_(std::move(settings)) {}

    void ListenEvent(Observer id, const std::any& payload) override;

protected:
    void onCreate() override;
    void onEnter() override;

private:
    static constexpr std::string_view checkText_ = "检测更新中";

    void showCheck();
    void downLoad(bool needDownload);
    void EnterGame();

    Assets asserts_;
    bool startCheck_ = false;
    WaitingDots dots_;
    engine::Handle<engine::Node> checkLayer_;
    engine::Handle<engine::Label> label_;
};

} // namespace tarnvale
