#include "native/battle/model/Performer.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

/// How far around itself a unit looks for somebody to aim a special move at.
constexpr float kAimingRange = 750;
/// Where a blow goes that finds nobody to aim at.
constexpr float kBlindThrow = 320;
constexpr float kCrowd = 160;
constexpr float kRunUp = 260;

} // namespace

void Performer::begin(Unit& unit, const Move& move, const Unit* target) {
    start(unit, move, target, false);
}

void Performer::announce(Unit& unit, const Move& move, const Unit* target) {
    start(unit, move, target, true);
    world_.show(Cue::Kind::Warning, unit);
}

void Performer::attack(Unit& unit, const Unit& target) {
    const Style& style = unit.style();
    const bool opens = style.opener && (unit.role == Role::Hero ? unit.airborne() : unit.body.runUp >= kRunUp);
    begin(unit, opens ? *style.opener : style.attacks[unit.attacksMade++ % style.attacks.size()], &target);
}

void Performer::step() {
    for (Unit* unit : world_.roster.present()) {
        countDown(unit->rest);
        countDown(unit->stagger);
        countDown(unit->untouchable);
        Performance& performance = unit->performance;
        if (performance.move && (performance.elapsed += kStep) >= performance.length)
            performance.move = nullptr;
    }
}

void Performer::start(Unit& unit, const Move& move, const Unit* target, bool announced) {
    unit.breakOff();
    if (target)
        unit.facing = unit.directionTo(*target);
    const float pace = move.special ? 1 : unit.attributes().haste * unit.pace();

    Performance& performance = unit.performance;
    performance.move = &move;
    ++performance.serial;
    performance.announced = announced;
    performance.elapsed = 0;
    performance.release = move.windup / pace + (announced ? kWarning : 0);
    performance.length = performance.release + move.recovery / pace;
    unit.rest = performance.length + unit.style().rest / pace;
    unit.body.runUp = 0;
    aimBlows(unit, target);
}

void Performer::aimBlows(Unit& unit, const Unit* target) {
    const Performance& performance = unit.performance;
    const auto forwards = float(unit.facing);
    float stand = unit.place.x; // where the rushes and leaps so far will have left the unit

    for (const Blow& blow : performance.move->blows) {
        const bool announced = performance.announced && !blow.helps && blow.delivery != Delivery::Summon;
        const bool fixed = announced || blow.aim == Aim::Crowd;
        for (int repetition = 0; repetition < blow.times; ++repetition) {
            const Unit* mark = markOf(unit, blow, target, repetition);
            float offset = forwards * (blow.ahead + blow.stride * float(repetition) + (mark ? 0 : kBlindThrow));
            if (blow.scatter > 0)
                offset += world_.dice.between(-blow.scatter, blow.scatter);
            const float x = (mark && mark != &unit ? mark->place.x : stand) + offset;

            hazards_.add({
                .move = performance.move,
                .blow = &blow,
                .owner = &unit,
                .performance = performance.serial,
                .against = blow.helps ? unit.side : unit.foes(),
                .facing = unit.facing,
                .attack = unit.attack(),
                .follows = fixed ? nullptr : mark,
                .offset = offset,
                .origin = {.x = x},
                .x = x,
                .lastX = x,
                .announced = announced,
                .delay = performance.release + blow.at + blow.every * float(repetition),
            });
            if (blow.carriesPerformer())
                stand = std::clamp(x + forwards * blow.range, world_.ground.left, world_.ground.right);
        }
    }
}

const Unit* Performer::markOf(const Unit& unit, const Blow& blow, const Unit* target, int repetition) const {
    if (blow.aim == Aim::Self)
        return &unit;
    // A boss has eyes only for its target, unless it strikes at everybody.
    if (blow.aim == Aim::Target || (unit.role == Role::Boss && (blow.aim != Aim::Each || repetition == 0)))
        return target;

    std::vector<const Unit*> foes;
    for (const Unit* foe : world_.roster.around(unit.foes(), Span{unit.place.x, unit.place.x}.widened(kAimingRange)))
        if (foe->isTarget() && !foe->isStructure())
            foes.push_back(foe);
    if (foes.empty())
        return target;
    std::ranges::stable_sort(foes, {}, [&](const Unit* foe) { return unit.gapTo(*foe); });

    switch (blow.aim) {
    case Aim::Crowd:
        return *std::ranges::max_element(foes, {}, [&](const Unit* foe) {
            return std::ranges::count_if(foes, [&](const Unit* other) { return foe->gapTo(*other) < kCrowd; });
        });
    case Aim::Strongest: return *std::ranges::max_element(foes, {}, &Unit::life);
    case Aim::Farthest: return foes.back();
    default: return foes[std::size_t(repetition) % foes.size()];
    }
}

} // namespace tarnvale::battle
