#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The end of the story: two pages of closing words scroll through a window, one after the other; then a tap leads
/// home.
class GameEndLayer : public LayerObj {
public:
    static constexpr float gapY_ = 275;
    static constexpr float speed_ = 30;
    static constexpr Seconds kRest = 3s;

    /// How far a page whose markers stand `markers` apart climbs before it rests.
    static float climb(float markers) { return gapY_ + markers - 180; }

private:
    void onCreate() override;
    void clip();
    void addText();
    void move();
    void moveNode(Node& page);
    void screenClick();

    Handle<Node> window_;
    std::vector<Handle<Node>> textList_;
    int count_ = 0;
    bool isClick_ = false;
};

} // namespace tarnvale
