// Everything anybody does in a fight is a move: a rat's stab, the hero's chain, a skill, a general's strike.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnvale::battle {

/// A condition that lasts for a while. What its strength means is told with each.
enum class Status {
    Frozen,
    Stunned,
    Charmed,    ///< fights its own side
    Frightened, ///< runs away
    Slowed,     ///< the share of its pace that it loses
    Exposed,    ///< the share of extra damage that it takes
    Burning,    ///< damage a second, in attacks of whoever lit it
    Poisoned,   ///< the same; a unit may suffer both
    Shielded,   ///< the damage it absorbs, as a share of its life
    Rallied,    ///< the share of attack and pace that it gains
    Mending,    ///< the share of its life that it regains a second
};
inline constexpr int kStatusCount = int(Status::Mending) + 1;

/// A status as a blow hands it out.
struct Affliction {
    Status status{};
    float seconds = 0;
    float strength = 0;
};

/// How a blow gets to where it lands.
enum class Delivery {
    Burst,  ///< is simply there
    Shot,   ///< flies level and hits what it meets
    Rush,   ///< a shot whose missile is the performer
    Lob,    ///< flies in an arc
    Leap,   ///< a lob whose missile is the performer
    Drop,   ///< falls from the sky
    Summon, ///< brings the performer's follower
};

/// The point that a blow is measured from.
enum class Aim {
    Self,
    Target,
    Crowd, ///< where foes stand thickest
    Strongest,
    Farthest,
    Each, ///< another foe for every repetition
};

/// How high a blow reaches.
enum class Cover {
    Ground, ///< any jump clears it
    Body,   ///< passes under a flier, and under the top of a jump
    Air,
};

/// One thing that a move does. Distances count forwards from the aimed point.
struct Blow {
    float at = 0; ///< seconds after the move's release
    Delivery delivery = Delivery::Burst;
    Aim aim = Aim::Self;
    float ahead = 0; ///< moves the aimed point
    float from = -40;
    float to = 40;
    Cover cover = Cover::Air;
    int victims = 12;
    bool helps = false; ///< falls on the performer's own side

    float range = 0;  ///< how far a shot or a rush goes; backwards when negative
    float speed = 0;  ///< of a shot or a rush
    float flight = 0; ///< seconds that a lob, a leap or a drop takes

    int times = 1;
    float every = 0;   ///< seconds between repetitions
    float stride = 0;  ///< how much further each repetition lands
    float scatter = 0; ///< how far it may stray either way

    float power = 0;      ///< damage, in attacks of the performer
    float heal = 0;       ///< share of the victim's life
    float drain = 0;      ///< share of the damage that heals the performer
    float execute = 0;    ///< extra power, in proportion to the life that the victim has lost
    bool pierces = false; ///< ignores defence
    float push = 0;       ///< how far it throws the victim back; negative draws it in
    float launch = 0;     ///< how high it throws the victim
    std::optional<Affliction> affliction;

    bool jolts = false;  ///< shakes the screen
    std::string effect;  ///< shown where it lands
    std::string missile; ///< shown on its way
    std::string spark;   ///< shown on each victim

    bool travels() const { return delivery == Delivery::Shot || delivery == Delivery::Rush; }
    bool carriesPerformer() const { return delivery == Delivery::Rush || delivery == Delivery::Leap; }
};

/// A wind-up, a release that sets off the blows, and a recovery.
struct Move {
    std::string name;
    std::string animation = "attack";
    std::string effect; ///< shown on the performer from the start
    float windup = 0.3f;
    float recovery = 0.3f;
    float size = 1;       ///< how large its effects are drawn
    bool special = false; ///< keeps its pace, is not broken off by a push and cannot be dodged by luck
    std::vector<Blow> blows;
};

} // namespace tarnvale::battle
