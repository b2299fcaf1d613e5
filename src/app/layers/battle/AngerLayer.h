#pragma once

#include "app/common/LayerObj.h"

#include <array>

namespace tarnvale {

class ChallengeLayer;

/// The intro of a duel's stage: the hero and the stage's boss face each other over a rushing ground, under the
/// "VS". It holds every touch while it stands, and when it goes the duel begins.
class AngerLayer : public LayerObj {
public:
    static constexpr int kOpacity = 180;
    static constexpr Seconds kScrollStep{0.01};
    static constexpr float kScrollDistance = 24;
    static constexpr Seconds kAfterVs{1.0};

    AngerLayer(ChallengeLayer* callMenu, int index);

    /// The pictures that it shows whoever the boss is, and its figure, for reading them ahead.
    static std::vector<std::string> picturesAhead();
    static constexpr std::string_view kFigure = "vs";

    /// The boss shown, such as "GW050".
    const std::string& boss() const { return boss_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void createBackground();
    void scroll();
    void createFaces();
    void end();

    ChallengeLayer* callMenu_;
    int index_;
    std::string boss_;
    std::array<Handle<Node>, 2> grounds_;
    float groundWidth_ = 0;
    Scheduled scroll_;
    bool built_ = false;
};

} // namespace tarnvale
