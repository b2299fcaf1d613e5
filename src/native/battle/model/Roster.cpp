#include "native/battle/model/Roster.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

constexpr float kBossGirth = 1.25f;
constexpr double kGoldenStride = 0.618034;
constexpr double kSilverStride = 0.414214;

/// The `index`-th of a sequence from 0 to 1 in which every member falls into the widest gap left by the earlier ones.
float spread(int index, double stride) {
    return float(std::fmod(index * stride, 1.0));
}

float depthOf(Role role, int id) {
    switch (role) {
    case Role::Hero: return kHeroDepth;
    case Role::General: return 1; // he often stands abreast of the hero, who would hide him
    case Role::Soldier: return 2 * spread(id, kGoldenStride) - 1;
    default: return 0;
    }
}

} // namespace

Unit& Roster::enlist(const Fighter& fighter, Side side, Role role, float x) {
    const int id = int(units_.size()) + 1;
    const Place place{.x = x, .depth = depthOf(role, id)};
    Unit& unit = units_.emplace_back(Unit{
        .id = id,
        .fighter = &fighter,
        .side = side,
        .role = role,
        .radius = fighter.style->radius * (role == Role::Boss ? kBossGirth : 1),
        .quirk = spread(id, kSilverStride),
        .life = fighter.attributes.life,
        .place = place,
        .before = place,
        .facing = side == Side::Friend ? 1 : -1,
    });
    present_.push_back(&unit);
    joinLine(unit);
    return unit;
}

void Roster::revive(Unit& unit) {
    unit.life = unit.attributes().life;
    if (std::ranges::count(line(unit.side), &unit) == 0)
        joinLine(unit);
    if (std::ranges::count(present_, &unit) == 0)
        present_.insert(std::ranges::upper_bound(present_, unit.id, {}, &Unit::id), &unit);
}

void Roster::withdraw(Unit& unit) {
    unit.breakOff();
    unit.withdrawn = true;
    unit.fading = kWithdrawal;
}

void Roster::tidy() {
    // The hero lies where he fell, since he may get up again.
    std::erase_if(present_,
                  [](Unit* unit) { return !unit->alive() && unit->role != Role::Hero && countDown(unit->fading); });
    for (auto& units : lines_) {
        std::erase_if(units, [](const Unit* unit) { return !unit->alive(); });
        // Few change places in one step, so sorting by insertion is a single pass.
        for (std::size_t next = 1; next < units.size(); ++next)
            for (std::size_t at = next; at > 0 && xOf(units[at]) < xOf(units[at - 1]); --at)
                std::swap(units[at], units[at - 1]);
    }
}

std::span<Unit* const> Roster::around(Side side, Span span) const {
    const auto units = line(side);
    const auto first = std::ranges::lower_bound(units, span.left - kWidest, {}, xOf);
    return {first, std::ranges::upper_bound(first, units.end(), span.right + kWidest, {}, xOf)};
}

int Roster::count(Side side, Role role) const {
    return int(
        std::ranges::count_if(line(side), [&](const Unit* unit) { return unit->alive() && unit->role == role; }));
}

int Roster::fighters(Side side) const {
    return count(side, Role::Soldier) + count(side, Role::General) + count(side, Role::Boss);
}

void Roster::joinLine(Unit& unit) {
    auto& units = lines_[int(unit.side)];
    units.insert(std::ranges::upper_bound(units, unit.place.x, {}, xOf), &unit);
}

} // namespace tarnvale::battle
