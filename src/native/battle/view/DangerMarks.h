#pragma once

#include "engine/scene/Sprite.h"
#include "native/battle/model/Hazard.h"

#include <span>

namespace tarnvale::battle {

/// Paints the ground that announced blows are going to hit. A mark fills up as its blow comes nearer.
class DangerMarks : public engine::Node {
public:
    void follow(std::span<const Hazard> hazards);
    /// Where the marks now shown stand on the screen.
    std::vector<engine::Rect> shownOnScreen() const;

private:
    struct Mark {
        engine::Handle<engine::Sprite> rim;
        engine::Handle<engine::Sprite> fill;
    };

    std::vector<Mark> marks_; ///< as many as have ever been needed at once
};

} // namespace tarnvale::battle
