// Everything a battle is told before it starts. Places along the field are percentages of its width.
#pragma once

#include "native/battle/model/Fighter.h"

#include <map>

namespace tarnvale::battle {

/// What the player brings.
struct Army {
    Fighter hero;
    Move frenzy;  ///< the hero's flurry at a combo's milestone
    Move revival; ///< the blast with which he gets up again
    std::map<std::string, Move> skills;
    std::map<std::string, Fighter> troops;
    std::map<int, Fighter> generals; ///< by queue
};

enum class Entry { Ahead, Behind, Above };

struct Squad {
    Fighter fighter;
    int count = 1;
};

/// Enemies that arrive together.
struct Wave {
    std::vector<Squad> squads;
    Entry entry = Entry::Ahead;
    bool raids = false; ///< they make for the escorted figure or the gate, until somebody hits them
};

enum class Goal {
    Rout,   ///< defeat every wave
    Hunt,   ///< defeat a number of one unit
    Bosses, ///< defeat the bosses
    Birds,  ///< bring down a number of birds
    Clear,  ///< break a number of obstacles
    Siege,  ///< break the enemy's gate
    Reach,  ///< get to a place
    Escort, ///< bring somebody to a place
    Hold,   ///< last until the time is up
};

struct Reward {
    int exp = 0;
    int coins = 0;
    int silver = 0;
    std::string equipment;
};

/// One task of a level. Its waves repeat until it is done, unless its goal is to rout them.
struct TaskPlan {
    std::string id;
    std::string name;
    Goal goal = Goal::Rout;
    float start = 0;       ///< it begins when the hero has come this far
    float destination = 0; ///< of `Reach` and `Escort`
    float seconds = 0;     ///< how long to hold out; with any other goal a time limit, or 0 for none
    int count = 1;
    std::string quarry; ///< of `Hunt`
    std::vector<Fighter> bosses;
    std::optional<Fighter> ward; ///< of `Escort`
    std::vector<Wave> waves;
    Reward reward;
};

enum class Side { Friend, Enemy };

constexpr Side opposite(Side side) {
    return side == Side::Friend ? Side::Enemy : Side::Friend;
}

enum class ObstacleKind { Gate, Railing, Thorns, Trap };

/// Whether an obstacle is one of those that the hero can be asked to clear away.
constexpr bool isInTheWay(ObstacleKind kind, Side side) {
    return side == Side::Enemy && (kind == ObstacleKind::Railing || kind == ObstacleKind::Thorns);
}

struct ObstaclePlan {
    ObstacleKind kind{};
    Side side = Side::Enemy;
    float position = 0;
    Fighter body; ///< thorns and traps hurt with the first attack of their style
};

struct LevelPlan {
    std::vector<ObstaclePlan> obstacles;
    std::vector<TaskPlan> tasks;
    int birdCoins = 0;
};

/// The bosses of every stage of the duel.
using DuelPlan = std::vector<std::vector<Fighter>>;

} // namespace tarnvale::battle
