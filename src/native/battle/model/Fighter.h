// What a unit is before it steps onto the field.
#pragma once

#include "native/battle/model/Move.h"

#include <memory>

namespace tarnvale::battle {

enum class Family { None, Rat, Duck, Chicken, Alpaca, Bear, Rhino, Bat };

/// The figures that growth changes. Chances run from 0 to 1.
struct Attributes {
    float life = 1;
    float attack = 0;
    float defence = 0;
    float speed = 0; ///< units a second
    float reach = 0; ///< from its own centre to the edge of its victim
    float haste = 1; ///< how many times as fast it attacks
    float dodge = 0;
    float crit = 0;
    float accuracy = 0;  ///< taken off the victim's dodge
    float toughness = 0; ///< taken off the attacker's crit
};

/// A way of fighting, shared by a troop family or by the generals of one weapon.
struct Style {
    Family family = Family::None;
    std::vector<Family> beats;
    float radius = 35;
    float weight = 1; ///< divides every push
    float rest = 0;   ///< seconds between attacks
    float siege = 1;  ///< multiplies its damage to gates and obstacles
    float guard = 0;  ///< the share of a shot's damage that its shield stops
    bool flies = false;
    std::vector<Move> attacks;  ///< used in turn
    std::optional<Move> opener; ///< used out of a run-up, or by the hero out of a jump
    std::vector<Move> feats;    ///< what it announces when it is a boss
};

/// Somebody who can be sent into a battle. The style and the strike must outlive the battle.
struct Fighter {
    std::string id;
    std::string name;
    Attributes attributes;
    const Style* style = nullptr;
    const Move* strike = nullptr;
    std::shared_ptr<const Fighter> follower; ///< whom the strike summons
};

} // namespace tarnvale::battle
