/*
 * Compares the field with what was last told, and turns the differences into events. Newcomers are
 * greeted first, so that a boss who has just arrived gets his first life report in the same step.
 */
#include "native/battle/model/Herald.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

constexpr float kHush = 0.25f;

} // namespace

void Herald::step() {
    const auto present = world_.roster.present();
    // This relies on the roster being in order of id: whoever comes after the last one greeted is
    // new.
    for (const Unit* unit : std::span(std::ranges::upper_bound(present, lastGreeted_, {}, &Unit::id), present.end()))
        greet(*unit);

    for (Watch& watch : watches_) {
        const Unit& unit = *watch.unit;
        if ((countDown(watch.hush) || unit.life == 0) && unit.life != watch.life) {
            world_.events.push_back({Event::Kind::LifeChanged, &unit, unit.lifePercent(), watch.percent});
            watch = {&unit, unit.life, unit.lifePercent(), kHush};
        }
    }
    // Fallen enemies are forgotten, but friends stay on watch, so life that one of them regains is
    // still reported.
    std::erase_if(watches_, [](const Watch& watch) { return !watch.unit->alive() && watch.unit->side == Side::Enemy; });
}

void Herald::greet(const Unit& unit) {
    lastGreeted_ = unit.id;
    if (unit.side == Side::Enemy && !unit.isStructure() && met_.insert(unit.fighter->id).second)
        world_.events.push_back({.kind = Event::Kind::Arrived, .unit = &unit});
    if (unit.role == Role::Soldier || unit.role == Role::Ward || (unit.role == Role::Snare && unit.sheltered))
        return;
    // A boss's bar is brought up by a first report, which a life that it cannot have makes sure of.
    watches_.push_back({.unit = &unit, .life = unit.role == Role::Boss ? -1 : unit.attributes().life});
}

} // namespace tarnvale::battle
