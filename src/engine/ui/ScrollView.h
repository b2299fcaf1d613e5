#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window on something larger, which is dragged, flung or wheeled along one axis and springs back at its ends.
class ScrollView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };
    /// The start is the top, or the left.
    enum class Event { Scrolled, BouncedAtStart, BouncedAtEnd };

    explicit ScrollView(Direction direction = Direction::Vertical);

    /// The node that scrolls: add the content to this. It is never smaller than the view.
    Node& inner() const { return *inner_; }
    void setInnerSize(Size size);
    void setBounces(bool bounces) { bounces_ = bounces; }
    void onScroll(std::function<void(Event)> handler) { scrollHandler_ = std::move(handler); }

    /// How far it has scrolled from the start: from 0 to `range`, and beyond while it bounces.
    float offset() const { return offset_; }
    float range() const { return along(inner_->contentSize()) - along(contentSize()); }
    void jumpTo(float offset);
    void glideTo(float offset);
    /// Jumps just far enough for a descendant to be seen whole.
    void reveal(const Node& descendant);

protected:
    bool isVertical() const { return direction_ == Direction::Vertical; }
    float along(Size size) const { return isVertical() ? size.height : size.width; }

    /// The finger has let go; `velocity` is in units of offset a second.
    virtual void fling(float velocity);
    virtual void turnWheel(float notches);

    bool follow(TouchPhase phase, const Touch& touch) override;
    void onResize() override { setInnerSize(wantedSize_); }

private:
    enum class Motion { Resting, Held, Dragged, Coasting, Gliding };

    /// The offset that grows as a finger at `screen` moves towards the end.
    float fingerOffset(Vec2 screen) const;
    float withinRange(float offset) const { return std::clamp(offset, 0.f, range()); }
    void drag(float fingerAt);
    void update(float seconds);
    void coast(float seconds);
    void springBack();
    void moveTo(float offset);
    void announce(Event event);

    Direction direction_;
    Handle<Node> inner_;
    Size wantedSize_;
    bool bounces_ = true;
    std::function<void(Event)> scrollHandler_;

    Motion motion_ = Motion::Resting;
    float offset_ = 0;
    float velocity_ = 0;
    float glideTarget_ = 0;
    std::optional<int> finger_;
    float fingerAt_ = 0;
    float offsetLastFrame_ = 0;
};

} // namespace engine
