#pragma once

#include "app/common/LayerObj.h"
#include "app/common/ObserverLayer.h"

namespace tarnvale {

/// One line of text that crosses the whole screen, again and again.
class ScrollTextLayer : public LayerObj, public ObserverLayer {
public:
    enum class Direction { Right, Left };

    explicit ScrollTextLayer(std::string_view text, float fontSize = 30);

    Label& label() { return *label_; }
    void setTextY(float y) { label_->setY(y); }
    /// Puts the text just off the edge from which it runs that way.
    void dir(Direction direction);
    /// The time of one pass.
    void setTime(Seconds time) { runTime_ = time; }
    void start();

private:
    Handle<Label> label_;
    Seconds runTime_ = 5s;
    float max_Len = 0; ///< The distance of one pass; negative leftwards.
};

} // namespace tarnvale
