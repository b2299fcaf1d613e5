#pragma once

#include "engine/scene/BitmapLabel.h"
#include "native/battle/content/Looks.h"

namespace tarnvale::battle {

/// The numbers that float up from hits. Those that come thick and fast for one unit add up in one number, so that a
/// melee can still be read.
class Numbers : public engine::Node {
public:
    Numbers();

    /// `row` must have a colour for a number.
    void show(const Cue& cue, const CueRow& row, engine::Vec2 point);

private:
    struct Sum {
        engine::Handle<engine::BitmapLabel> label;
        int amount = 0;
        engine::Seconds openUntil{};
    };

    engine::Handle<engine::BitmapLabel> launch(engine::Vec2 point, int drift);

    std::map<std::pair<const Unit*, Cue::Kind>, Sum> sums_;
    engine::Seconds now_{};
    std::size_t launched_ = 0;
};

} // namespace tarnvale::battle
