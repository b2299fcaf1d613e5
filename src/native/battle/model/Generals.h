#pragma once

#include "native/battle/model/Performer.h"

namespace tarnvale::battle {

/// The player's generals: one fights beside the hero, and the next in the queues takes over when he falls.
class Generals {
public:
    Generals(World& world, Performer& performer, const std::map<int, Fighter>& queues)
        : world_(world), performer_(performer), queues_(queues), next_(queues.begin()) {}

    /// The general comes to the hero's side and uses his strike. False when there is none to do so.
    bool strike();
    void step();

private:
    void bringOnNext();

    World& world_;
    Performer& performer_;
    const std::map<int, Fighter>& queues_;
    std::map<int, Fighter>::const_iterator next_;
    Unit* general_ = nullptr;
};

} // namespace tarnvale::battle
