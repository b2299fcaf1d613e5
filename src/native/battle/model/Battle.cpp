/*
 * Drives a fight by fixed steps over one shared world. Within a step the controls and minds act
 * first, then performances, hazards and wounds are worked out, then the script directs, and
 * movement and tidying close it. The order matters, because each part reads what the earlier ones
 * left in the world.
 */
#include "native/battle/model/Battle.h"

#include "native/battle/model/Crowding.h"
#include "native/battle/model/Stepper.h"

#include <bit>

namespace tarnvale::battle {
namespace {

/// The seconds of overtime in which the enemy's damage doubles.
constexpr float kFuryDoubling = 20;

} // namespace

Battle::Battle(Army army, std::uint64_t seed) : army_(std::move(army)), world_(seed) {
    // Enlists from the member, because the parameter has already been moved from.
    world_.hero = &world_.roster.enlist(army_.hero, Side::Friend, Role::Hero, 0);
}

void Battle::step() {
    for (Unit* unit : world_.roster.present()) {
        unit->before = unit->place;
        unit->body.walk = unit->body.jostle = 0;
    }
    // During a spotlight the step ends here, after the previous places were set equal to the
    // present ones, so nothing appears to move.
    if (!countDown(spotlight_))
        return;
    if (!world_.truce)
        world_.clock += kStep;

    autopilot_.step(birds());
    control_.step();
    bosses_.step();
    tactics_.step();
    performer_.step();
    hazards_.step();
    wounds_.step();
    herald_.step();
    direct();
    // Cleared only after the script has seen it, so that no fall is handled twice.
    world_.fallen.clear();
    spreadOut(world_.roster.line(Side::Friend));
    spreadOut(world_.roster.line(Side::Enemy));
    motion_.step();
    world_.roster.tidy();
}

bool Battle::cast(const std::string& skill) {
    const auto found = army_.skills.find(skill);
    return found != army_.skills.end() && control_.cast(found->second);
}

std::uint64_t Battle::checksum() const {
    std::uint64_t sum = world_.dice.state();
    const auto mix = [&](float value) { sum = (sum ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211u; };
    mix(world_.clock);
    for (const Unit* unit : world_.roster.present())
        for (const float value : {unit->life, unit->place.x, unit->place.depth, unit->place.height})
            mix(value);
    for (const Hazard& hazard : hazards())
        mix(hazard.x);
    return sum;
}

void Battle::callTruce() {
    world_.truce = true;
    world_.orders = {};
    hazards_.clear();
    // Only performances not yet released are broken off; the others run on.
    for (Unit* unit : world_.roster.present())
        if (!unit->performance.released())
            unit->breakOff();
}

void Battle::dismissEnemies() {
    for (Unit* unit : world_.roster.line(Side::Enemy))
        if (unit->alive() && !unit->isStructure())
            Roster::withdraw(*unit);
}

void Battle::loseTemperAfter(float seconds) {
    // At 40 seconds past the limit the factor is 4, and after about 200 seconds the cap holds it.
    world_.fury = world_.clock > seconds ? std::exp2((world_.clock - seconds) / kFuryDoubling) : 1;
    // Far beyond what anybody survives, and short of overflowing when nobody is there to be hit.
    world_.fury = std::min(world_.fury, 1000.f);
}

} // namespace tarnvale::battle
