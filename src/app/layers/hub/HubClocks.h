#pragma once

#include "engine/system/Time.h"

namespace tarnvale {

/// The hub's two clocks: the general speaks once a minute, and vitality comes back every five.
class HubClocks {
public:
    struct Due {
        bool talk = false;
        bool vitality = false;
    };

    Due advance(engine::Seconds elapsed);
    /// Gives a newcomer a whole minute.
    void restartTalk() { timeCount_ = {}; }

private:
    engine::Seconds timeCount_{};
    engine::Seconds countSecond{};
};

} // namespace tarnvale
