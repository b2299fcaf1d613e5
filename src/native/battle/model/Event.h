// What a battle tells the outside: events for the game's logic, cues for whoever draws it.
#pragma once

#include "native/battle/model/Unit.h"

#include <string_view>

namespace tarnvale::battle {

/// News that the game acts on.
struct Event {
    enum class Kind {
        Arrived,        ///< `unit` is an enemy of a sort that this battle has not shown yet
        LifeChanged,    ///< of the hero, a general, a boss or a structure: `unit`, `value` and `before` in percent
        Fell,           ///< `unit`; in the duel `value` counts the stage's fallen bosses
        TrapFalls,      ///< `unit`
        CoinsWon,       ///< `value`
        Jolt,           ///< the screen shakes
        TaskStarted,    ///< `value` is the task's number; the battle waits for `endDialogue`
        TaskProgressed, ///< `value` is the task's number
        TaskFinished,   ///< the same; the battle waits for `endDialogue`
        ComboGrew,      ///< `value` is the count
        FrenzyBegan,    ///< `value` is the milestone
        FrenzyEnded,
        WantsTroop, ///< automatic play would press that button
        WantsSkill,
        WantsStrike,
        GeneralFell, ///< `value` is the queue whose general takes over, or 0
        Won,         ///< in the duel `value` is the next stage
        Lost,        ///< in the duel `value` counts the stages won
    };

    Kind kind{};
    const Unit* unit = nullptr;
    int value = 0;
    int before = 0;
};

/// Something that happened in an instant and is worth showing. What lasts is read from the world instead.
struct Cue {
    enum class Kind {
        Hit,     ///< `unit` lost `amount`; `effect` is the blow's spark
        Crit,    ///< the same
        Blocked, ///< the same, after a shield took some or all of it
        Scorch,  ///< `unit` lost `amount` to fire or poison
        Dodge,
        Heal,  ///< `unit` gained `amount`
        Burst, ///< a blow landed at `place` with `effect`
        Entrance,
        Jump,
        Landing,
        Dash,
        Death,
        Warning,   ///< `unit` announces a move
        Rage,      ///< `unit` changes its pace
        Spotlight, ///< `unit` is about to use its strike; the battle stands still meanwhile
        Revival,
        Coins, ///< a bird at `place` paid `amount`
        TaskDone,
        Frenzy,
    };

    Kind kind{};
    const Unit* unit = nullptr;
    Place place;
    int facing = 1;
    int amount = 0;
    float size = 1;
    std::string_view effect;

    bool isBlow() const { return kind == Kind::Hit || kind == Kind::Crit || kind == Kind::Blocked; }
};

} // namespace tarnvale::battle
