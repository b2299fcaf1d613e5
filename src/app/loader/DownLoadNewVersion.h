#pragma once

#include "app/common/ObserverLayer.h"
#include "app/loader/WaitingDots.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressBar.h"

namespace tarnvale {

/// The offer of an update, then its progress, and the offer to try again when a package fails.
class DownLoadNewVersion : public engine::Layer, public ObserverLayer {
public:
    static constexpr std::string_view kBackground = "resources/UI/diaryLevels/GKA066_ebg1.png";

    void ListenEvent(Observer id, const std::any& payload) override;

protected:
    void onEnter() override { findNewVersion(); }

private:
    void findNewVersion();
    void updateNow();
    void bornProgress();
    void refresh(int percent);
    void bornTryAgain();
    void showFailure(bool shown);

    engine::Handle<engine::Node> promptLayer_;
    engine::Handle<engine::ProgressBar> bar_;
    engine::Handle<engine::Label> barNum_;
    float barCentreX_ = 0; ///< Where the percent is centred.
    engine::Handle<engine::Node> failureLayer_;
    bool startUpCompress_ = false; ///< A package is being unpacked.
    WaitingDots dots_;
};

} // namespace tarnvale
