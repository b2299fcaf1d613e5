#pragma once

#include "app/common/ObserverLayer.h"
#include "app/common/Ui.h"

namespace tarnvale {

/// One line of black text, placed by its bottom left corner, that is uncovered from the left like a typewriter's.
/// It sends `clipText_finish` when all of it shows.
class ClipTextObj : public Node, public ObserverLayer {
public:
    ClipTextObj(std::string_view text, float fontSize);

    /// Begins, or resumes, the uncovering.
    void Start() { start_ = true; }
    /// In units a second.
    void SetSpeed(float speed) { speed_ = speed; }
    void SetLabelColor(Color color) { label_->setTextColor(color); }
    void End() { sendEvent(Observer::clipText_finish); }

private:
    void update(Seconds elapsed);

    Handle<Node> window_;
    Handle<Label> label_;
    float factLen_ = 0;
    float speed_ = 400;
    bool start_ = false;
};

} // namespace tarnvale
