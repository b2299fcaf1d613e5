#pragma once

#include "native/battle/model/Dice.h"
#include "native/battle/model/Event.h"
#include "native/battle/model/Roster.h"

namespace tarnvale::battle {

/// What the battle's script wants of the hero. Automatic play follows it, and the view points the way.
struct Orders {
    std::optional<float> destination;
    bool hurry = false; ///< enemies that are not in the way can be left alone
    bool stays = false; ///< the destination is a post to keep, not a place to get to
    bool birds = false;
};

/// The state that all of a battle's systems share.
struct World {
    explicit World(std::uint64_t seed) : dice(seed) {}

    Dice dice;
    Roster roster;
    float width = 0;
    Span ground; ///< where fighting is possible: between the gates
    Unit* hero = nullptr;
    Unit* prize = nullptr;       ///< what raiders make for
    std::vector<Unit*> barriers; ///< railings, standing or not
    Orders orders;

    /// Nobody attacks and nothing hurts: during a dialogue, between stages and once the battle is decided.
    bool truce = true;
    float clock = 0; ///< seconds of fighting, truces left out
    float fury = 1;  ///< multiplies the enemy's damage

    std::vector<Unit*> fallen; ///< in this step
    std::vector<Event> events;
    std::vector<Cue> cues;

    float xAt(float percent) const { return width * percent / 100; }
    void tell(Event::Kind kind, int value = 0) { events.push_back({.kind = kind, .value = value}); }
    void show(Cue::Kind kind, const Unit& unit, int amount = 0) {
        cues.push_back({.kind = kind, .unit = &unit, .place = unit.place, .facing = unit.facing, .amount = amount});
    }
    /// Brings a fighter onto the field for all to see.
    Unit& bringOn(const Fighter& fighter, Side side, Role role, float x) {
        Unit& unit = roster.enlist(fighter, side, role, x);
        show(Cue::Kind::Entrance, unit);
        return unit;
    }
};

} // namespace tarnvale::battle
