#pragma once

#include "native/battle/model/Unit.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>

namespace tarnvale::battle {

/// Everybody who has been in the battle, and quick answers to who stands where. A unit stays at its address for as
/// long as the battle lasts, so anything may point at it.
class Roster {
public:
    /// No unit's radius is larger.
    static constexpr float kWidest = 100;
    /// The seconds for which somebody who withdraws is still seen.
    static constexpr float kWithdrawal = 0.6f;

    /// `fighter` must outlive the battle.
    Unit& enlist(const Fighter& fighter, Side side, Role role, float x);
    /// Puts a fallen unit back on its feet, with all its life.
    void revive(Unit& unit);
    /// Takes a unit off the field without a death.
    static void withdraw(Unit& unit);
    /// Ends a step: sorts the lines again and drops those who are gone.
    void tidy();

    /// Those who can be seen: the living, and the dead until they have faded. In order of arrival.
    std::span<Unit* const> present() const { return present_; }
    /// One side, from left to right. Whoever fell in this step is still in it.
    std::span<Unit* const> line(Side side) const { return lines_[int(side)]; }
    /// The part of a line that may touch `span`.
    std::span<Unit* const> around(Side side, Span span) const;

    int count(Side side, Role role) const;
    /// The living of a side who fight: no structures, no ward and no hero.
    int fighters(Side side) const;

    /// The target of `side` nearest to `x`, within `sight`, that `accepts` lets through.
    template <class Filter>
    Unit* nearest(Side side, float x, float sight, Filter accepts) const {
        const auto units = line(side);
        auto right = std::ranges::lower_bound(units, x, {}, xOf);
        auto left = right;
        while (left != units.begin() || right != units.end()) {
            const bool goLeft = right == units.end() || (left != units.begin() && x - xOf(left[-1]) < xOf(*right) - x);
            Unit* unit = goLeft ? *--left : *right++;
            if (std::abs(xOf(unit) - x) > sight)
                break;
            if (unit->isTarget() && accepts(*unit))
                return unit;
        }
        return nullptr;
    }

private:
    static float xOf(const Unit* unit) { return unit->place.x; }
    void joinLine(Unit& unit);

    std::deque<Unit> units_;
    std::vector<Unit*> present_;
    std::array<std::vector<Unit*>, 2> lines_;
};

} // namespace tarnvale::battle
