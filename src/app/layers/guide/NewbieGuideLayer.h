#pragma once

#include "app/common/GuideHost.h"
#include "app/common/GuidePointer.h"
#include "app/common/Ui.h"
#include "app/configs/Guide.h"

namespace tarnvale {

/// Marks one widget of its screen with a pulsing circle and a pointing finger. Outside battle only that widget can be
/// touched; in battle every touch goes through. Completing the step stores the guide's progress and removes it.
class NewbieGuideLayer : public Layer, public GuidePointer {
public:
    NewbieGuideLayer(GuideStep step, bool inCombat) : info_(std::move(step)), combat_(inCombat) {}

    const GuideStep& step() const override { return info_; }
    /// Where the circle stands and what it takes taps on, in the layer's coordinates. Empty without a target.
    std::optional<Rect> hitRect() const { return hitRect_; }
    /// What the finger points at; empty without a target, or once its screen has let it go.
    Handle<Node> target() const { return target_; }
    /// Where a dragged gem is to be dropped, in the layer's coordinates; empty but in a drag step.
    std::optional<Rect> dropRect() const { return dropRect_; }

protected:
    void onEnter() override;

private:
    /// Where on its target a step of this state marks, from the target's anchor point.
    static Vec2 shift(std::string_view state);
    /// The point of a target in the layer's coordinates, after its lists have scrolled it into view.
    Vec2 pointOf(Node& target, Vec2 shift = {}) const;
    void showMark(Vec2 circleAt, Vec2 fingerAt);
    void showPrompt(Vec2 circleAt);
    /// Over a list, the prompt stays within it.
    void keepPromptWithin(const Node& target);
    void setCountdown(int left);

    bool touchBegan(const Touch& touch);
    void touchMoved();
    void touchEnded(const Touch& touch);
    /// What a completed step stores, before its target's own action runs.
    void store();
    void removeGemPopups(bool dragIcon);

    GuideHost* host() const;
    /// Whether the touch goes on to what lies beneath, once the handler at hand is done.
    void passThrough(bool on) { listener_->swallow = !on; }

    GuideStep info_;
    bool combat_;
    bool off_ = false; ///< A touch that began on the target is in progress.
    TouchListener* listener_ = nullptr;
    Handle<Node> target_;
    std::optional<Rect> hitRect_;
    std::optional<Rect> dropRect_;
    int taps_ = 3; ///< Left to a composition step.
    int moves_ = 1;
    Handle<Label> prompt_;
};

} // namespace tarnvale
