#pragma once

#include "app/common/ClipTextObj.h"
#include "app/common/LayerObj.h"
#include "app/configs/ProvenderTalk.h"

#include <deque>

namespace tarnvale {

struct ForageTalkParams {
    std::vector<GeneralTalk> talkList;
    float boardSpeed = 400; ///< Of the typing, in units a second.
    Seconds gapTime = 1.5s; ///< The pause after each speech.
};

/// A general's speech bubble. It types out each speech in turn, takes no touches, and then removes itself.
class ForageTalkLayer : public LayerObj, public ObserverLayer {
public:
    explicit ForageTalkLayer(ForageTalkParams params) : params_(std::move(params)) {}

    void ListenEvent(Observer id, const std::any& payload) override;

protected:
    void onCreate() override;

private:
    void showNextSpeech();
    void typeNextLine();

    ForageTalkParams params_;
    std::size_t spoken_ = 0;
    Handle<Sprite> bubble_;
    std::deque<Handle<ClipTextObj>> untyped_;
};

} // namespace tarnvale
