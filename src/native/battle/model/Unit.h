#pragma once

#include "native/battle/model/Setup.h"
#include "native/battle/model/Statuses.h"

#include <cmath>

namespace tarnvale::battle {

enum class Role {
    Hero,
    General,
    Soldier,
    Boss,
    Ward,    ///< the figure that is escorted
    Barrier, ///< a gate or a railing
    Snare,   ///< thorns or a trap
};

/// A point on the field. Fights happen along `x`; depth only spreads a crowd so that it can be read.
struct Place {
    float x = 0;
    float depth = 0; ///< from -1 at the front of the ground to 1 at its back
    float height = 0;
};

/// The hero walks a little in front of everybody else, so that the player never loses sight of him.
inline constexpr float kHeroDepth = -1.1f;

/// A stretch of the field.
struct Span {
    float left = 0;
    float right = 0;

    bool contains(float x) const { return left <= x && x <= right; }
    float centre() const { return (left + right) / 2; }
    /// The point `share` of the way from left to right.
    float at(float share) const { return left + share * width(); }
    float width() const { return right - left; }
    Span widened(float margin) const { return {left - margin, right + margin}; }
};

/// 1 to the right, -1 to the left.
constexpr int directionOf(float offset) {
    return offset < 0 ? -1 : 1;
}

/// What moves a unit. Speeds are units a second.
struct Body {
    float walk = 0;   ///< of its own will; set anew every step
    float jostle = 0; ///< from making room; the same
    float slide = 0;  ///< from being pushed; dies away
    float rise = 0;
    float drive = 0; ///< of a dash, a rush or a leap, for `driveTime` seconds
    float driveTime = 0;
    float runUp = 0; ///< how far it has walked since it last attacked
};

/// The move that a unit is in the middle of.
struct Performance {
    const Move* move = nullptr;
    int serial = 0;  ///< counts the unit's performances
    int aborted = 0; ///< the serial of the last one that was broken off before its release
    float elapsed = 0;
    float release = 0;
    float length = 0;
    bool announced = false;

    bool released() const { return elapsed >= release; }
};

/// Anybody or anything on the field that has life to lose. Plain state: the systems give it behaviour.
struct Unit {
    int id = 0;
    const Fighter* fighter = nullptr;
    Side side{};
    Role role{};
    float radius = 0;
    float quirk = 0; ///< from 0 to 1, so that like units do not all stand on one spot

    float life = 0;
    Place place;
    Place before; ///< a step ago
    int facing = 1;
    Body body;
    Performance performance;
    Statuses statuses;

    int attacksMade = 0;
    int hitsLanded = 0;
    float rest = 0;         ///< seconds until it may attack again
    float stagger = 0;      ///< seconds for which it reels
    float untouchable = 0;  ///< seconds for which blows pass through it
    float fading = 0;       ///< seconds for which it is still seen after its end
    bool sheltered = false; ///< nobody aims at it and nothing hurts it
    bool raiding = false;
    bool enraged = false;
    bool withdrawn = false; ///< left the field on its feet

    const Attributes& attributes() const { return fighter->attributes; }
    const Style& style() const { return *fighter->style; }

    bool alive() const { return life > 0 && !withdrawn; }
    bool isStructure() const { return role == Role::Barrier || role == Role::Snare; }
    /// Whether `Tactics` is its mind.
    bool isCombatant() const { return role == Role::Soldier || role == Role::General || role == Role::Boss; }
    bool isTarget() const { return alive() && !sheltered; }
    bool airborne() const { return place.height > 0 || body.rise > 0; }
    bool performing() const { return performance.move != nullptr; }
    bool helpless() const { return stagger > 0 || statuses.has(Status::Frozen) || statuses.has(Status::Stunned); }
    /// Whether it is free to walk or to begin a move.
    bool ready() const { return alive() && !performing() && !helpless() && body.driveTime == 0; }

    Side foes() const { return statuses.has(Status::Charmed) ? side : opposite(side); }
    float lifeShare() const { return life / attributes().life; }
    /// Rounded up, so that only the dead show 0.
    int lifePercent() const { return int(std::ceil(100 * lifeShare())); }
    /// From this unit's centre to the near edge of `other`.
    float gapTo(const Unit& other) const { return std::abs(other.place.x - place.x) - other.radius; }
    int directionTo(const Unit& other) const { return directionOf(other.place.x - place.x); }

    /// What statuses and rage make of its walking and attacking.
    float pace() const {
        constexpr float kRage = 1.3f;
        return (1 + statuses.strength(Status::Rallied)) * (1 - statuses.strength(Status::Slowed)) *
               (enraged ? kRage : 1);
    }
    float reach() const { return attributes().reach; }
    float speed() const { return attributes().speed * pace(); }
    float attack() const { return attributes().attack * (1 + statuses.strength(Status::Rallied)); }

    /// Puts it somewhere else without its being seen on the way.
    void standAt(float x) { before.x = place.x = x; }

    /// Ends the performance. Blows that it has not released yet never come.
    void breakOff() {
        if (performing() && !performance.released())
            performance.aborted = performance.serial;
        performance.move = nullptr;
    }
};

// Filters for `Roster::nearest`.
inline bool fights(const Unit& unit) {
    return !unit.isStructure();
}

inline bool anybody(const Unit&) {
    return true;
}

/// Whether a blow of that cover gets up to `victim`.
inline bool covers(Cover cover, const Unit& victim) {
    constexpr float kAnkle = 40;
    constexpr float kHead = 120;
    return cover == Cover::Air || victim.place.height <= (cover == Cover::Ground ? kAnkle : kHead);
}

} // namespace tarnvale::battle
