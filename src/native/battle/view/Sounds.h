#pragma once

#include "engine/system/Time.h"
#include "native/battle/content/Looks.h"

namespace tarnvale::battle {

/// Plays a battle's sounds, but not all of them: a crowd would roar.
class Sounds {
public:
    explicit Sounds(const Looks& looks) : looks_(looks) {}

    void preload() const;
    void advance(engine::Seconds elapsed) { now_ += elapsed; }
    /// Nothing for an empty name, or when that sound or the crowd has only just been heard.
    void play(const std::string& sound);

private:
    const Looks& looks_;
    engine::Seconds now_{};
    engine::Seconds crowdQuietUntil_{};
    std::map<std::string, engine::Seconds> quietUntil_;
};

} // namespace tarnvale::battle
