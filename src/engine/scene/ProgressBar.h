#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture of which only a percentage is shown: a life bar, a loading bar, the sweep of a cooldown.
class ProgressBar : public Sprite {
public:
    /// Where the shown part grows from. `Radial` sweeps clockwise from twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    ProgressBar() = default;
    explicit ProgressBar(std::string_view picture, Fill fill = Fill::FromLeft) : Sprite(picture), fill_(fill) {}

    float percent() const { return percent_; }
    /// Kept within 0 and 100.
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }
    void setFill(Fill fill) { fill_ = fill; }

protected:
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    Rect shownPartOf(Size size) const;
    void drawSweep(Renderer& renderer, const Placement& placement) const;

    Fill fill_ = Fill::FromLeft;
    float percent_ = 100;
};

} // namespace engine
