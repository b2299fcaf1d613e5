#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that answers one finger at a time, while it is shown and enabled. On its own it is the plain image
/// and panel of the layouts; buttons and the scrolling views build on it.
class Widget : public Sprite {
public:
    using TouchHandler = std::function<void(TouchPhase, const Touch&)>;

    Widget();

    /// Hears every phase. A touch is `Cancelled` when it is let go elsewhere, or has scrolled the view around it.
    void onTouch(TouchHandler handler) { touchHandler_ = std::move(handler); }
    /// Called after the touch handler has heard `Ended`.
    void onClick(std::function<void()> handler) { clickHandler_ = std::move(handler); }

    /// A disabled widget, and every widget in it, lets touches pass.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// A widget that is not bright looks disabled.
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    /// Enabled and bright, or neither.
    void setAvailable(bool available);

    /// Unlike `setEnabled`, this leaves the widgets inside alone.
    void setTouchable(bool touchable) { touchable_ = touchable; }
    void setSwallowsTouches(bool swallow) { listener_.swallow = swallow; }
    bool isPressed() const { return pressed_; }

    /// A plain colour under the picture.
    void setFill(Color fill) { fill_ = fill; }

protected:
    virtual bool reaches(Vec2 screen) const { return hits(screen); }
    /// Hears the touches of this widget and of those inside it, perhaps twice. Returns true while a touch drags it.
    virtual bool follow(TouchPhase, const Touch&) { return false; }
    /// A tap has ended on the widget; the handlers come next.
    virtual void activate() {}
    /// It was pressed, released, greyed or brightened.
    virtual void updateLook() { setGrey(!bright_); }

    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    bool claim(const Touch& touch);
    void handle(TouchPhase phase, const Touch& touch);
    void setPressed(bool pressed);

    TouchListener& listener_;
    TouchHandler touchHandler_;
    std::function<void()> clickHandler_;
    Color fill_ = kClear;
    bool enabled_ = true;
    bool bright_ = true;
    bool touchable_ = true;
    bool held_ = false;
    bool dragged_ = false;
    bool pressed_ = false;
};

} // namespace engine
