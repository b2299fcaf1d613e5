#pragma once

#include "engine/scene/ProgressBar.h"

namespace tarnvale {

/// The sweep over an action button: its picture drawn dark, and the same picture revealed clockwise as it refills.
/// The button is ready when the sweep stands at exactly 100.
class RefillBar {
public:
    RefillBar() = default;
    /// Darkens `icon` and lays the sweep over it, full.
    explicit RefillBar(engine::Sprite& icon);

    explicit operator bool() const { return bool(bar_); }
    float percent() const { return bar_ ? bar_->percent() : 0; }
    bool isReady() const { return bar_ && bar_->percent() >= 100; }
    /// Stops any refill.
    void setPercent(float percent);
    /// From where it stands to full, evenly, in `seconds`.
    void refill(engine::Seconds seconds);
    void pause();
    void resume();
    void setGrey(bool grey);
    const engine::Handle<engine::ProgressBar>& bar() const { return bar_; }

private:
    engine::Handle<engine::Sprite> icon_;
    engine::Handle<engine::ProgressBar> bar_;
};

} // namespace tarnvale
