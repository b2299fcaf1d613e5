#pragma once

#include "engine/scene/ProgressBar.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A thumb that is dragged along a track to choose a percentage.
class Slider : public Widget {
public:
    Slider(std::string_view track, std::string_view fill, std::string_view thumb);

    float percent() const { return fill_->percent(); }
    /// Does not call the handler.
    void setPercent(float percent);
    void onChange(std::function<void(float percent)> handler) { changeHandler_ = std::move(handler); }

protected:
    bool reaches(Vec2 screen) const override;
    bool follow(TouchPhase phase, const Touch& touch) override;
    void onResize() override;

private:
    Handle<ProgressBar> fill_;
    Handle<Sprite> thumb_;
    std::function<void(float)> changeHandler_;
};

} // namespace engine
