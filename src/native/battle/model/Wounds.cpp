/*
 * Turns a blow that reaches a unit into lost life, healing, a push or a status, and keeps burning,
 * poison and mending going between blows. apply() settles one Hazard on one victim: a dodge ends
 * it, otherwise harm(), shove(), heal() and afflict() follow as the blow asks. step() pulses the
 * lasting statuses. Both ways of losing life end in take(), which lists the dead in World::fallen,
 * where Task counts its kills.
 */
#include "native/battle/model/Wounds.h"

#include "native/battle/model/Motion.h"
#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

constexpr float kCritical = 1.8f;
constexpr float kCounter = 1.6f;
/// What the player can avoid hurts all the more; what his army cannot, the less.
constexpr float kAnnounced = 1.6f;
constexpr float kAnnouncedOnOthers = 0.5f;
/// The player gets one troop every ten seconds and a strike every 36: an army that fell as fast as the enemy's would
/// never grow, and no general would live to strike.
constexpr float kSeasoned = 0.45f;
constexpr float kVariance = 0.1f;
constexpr float kMostDodge = 0.5f;
constexpr float kDeathThroes = 1.6f;

constexpr float kStaggeringPush = 45;
constexpr float kStagger = 0.35f;
constexpr float kBossWeight = 6;
/// Bosses and the hero shake off in this share of the time what would take them out of the fight.
constexpr float kResolve = 0.35f;
/// A boss has the life of a small army, so what is measured in shares of it counts for less.
constexpr float kBossRelief = 0.2f;

constexpr int kStepsPerPulse = kStepsPerSecond / 2;
constexpr float kPulse = kStepsPerPulse * kStep;

bool takesOutOfTheFight(Status status) {
    return status == Status::Frozen || status == Status::Stunned || status == Status::Charmed ||
           status == Status::Frightened;
}

float lifeMeasure(const Unit& unit) {
    return unit.attributes().life * (unit.role == Role::Boss ? kBossRelief : 1);
}

/// The damage before luck and shields.
float plainDamage(const Hazard& hazard, const Unit& victim) {
    const Blow& blow = *hazard.blow;
    const Style& style = hazard.owner->style();
    // `execute` grows with the life already lost: attack 100, power 1 and execute 0.5 make 130
    // against a victim at 40% life. Defence 50 then leaves 100 / 150 of that, about 87.
    float damage = hazard.attack * (blow.power + blow.execute * (1 - victim.lifeShare()));
    if (!blow.pierces)
        damage *= hazard.attack / (hazard.attack + victim.attributes().defence);
    if (hazard.announced)
        damage *= victim.role == Role::Hero ? kAnnounced : kAnnouncedOnOthers;
    if (victim.side == Side::Friend && (victim.role == Role::General || victim.role == Role::Soldier))
        damage *= kSeasoned;
    if (victim.isStructure())
        damage *= style.siege;
    if (std::ranges::count(style.beats, victim.style().family) > 0)
        damage *= kCounter;
    return damage * (1 + victim.statuses.strength(Status::Exposed));
}

} // namespace

void Wounds::apply(const Hazard& hazard, Unit& victim) {
    const Blow& blow = *hazard.blow;
    if (!blow.helps) {
        const float dodge = std::min(victim.attributes().dodge - hazard.owner->attributes().accuracy, kMostDodge);
        if (!hazard.move->special && !victim.helpless() && world_.dice.chance(dodge))
            return world_.show(Cue::Kind::Dodge, victim);
        // A blow that is not dodged turns a raider away from the prize, since Tactics looks for
        // the prize only while this is set.
        victim.raiding = false;
    }
    if (blow.power > 0)
        harm(hazard, victim);
    if (victim.isStructure())
        return;
    // The victim may have just died in harm(). It is still shoved, while heal() refuses the dead
    // and an affliction asks for life first.
    if (blow.push != 0 || blow.launch > 0)
        shove(hazard, victim);
    if (blow.heal > 0)
        heal(victim, blow.heal * lifeMeasure(victim));
    if (blow.affliction && victim.alive())
        afflict(hazard, victim);
}

// Rounds to whole points, then stops at full life. An amount of 0.4 comes to nothing and shows no
// cue, so step() can call this for units that are not mending.
void Wounds::heal(Unit& unit, float amount) {
    const float life = std::min(unit.life + std::round(amount), unit.attributes().life);
    if (!unit.alive() || life <= unit.life)
        return;
    world_.show(Cue::Kind::Heal, unit, int(std::ceil(life - unit.life)));
    unit.life = life;
}

void Wounds::step() {
    ++steps_;
    for (Unit* unit : world_.roster.present()) {
        if (!unit->statuses.any())
            continue;
        // Each unit has its own beat, so that a burning crowd does not flash as one.
        if ((steps_ + unit->id * 7) % kStepsPerPulse == 0 && !world_.truce) {
            const Statuses& statuses = unit->statuses;
            // Mending goes first, so it can save a life: 5 left, 8 mended and 10 burnt leave 3,
            // where the other order would kill.
            heal(*unit, kPulse * statuses.strength(Status::Mending));
            const float damage =
                std::ceil(kPulse * (statuses.strength(Status::Burning) + statuses.strength(Status::Poisoned)));
            // This damage goes straight to take(), past defence, guard and shields.
            if (damage > 0 && unit->isTarget() && unit->untouchable == 0) {
                world_.show(Cue::Kind::Scorch, *unit, int(damage));
                take(*unit, damage);
            }
        }
        unit->statuses.step();
    }
}

void Wounds::harm(const Hazard& hazard, Unit& victim) {
    Unit& attacker = *hazard.owner;
    const Blow& blow = *hazard.blow;
    const bool critical =
        !victim.isStructure() && world_.dice.chance(attacker.attributes().crit - victim.attributes().toughness);
    const float dealt = plainDamage(hazard, victim) * (critical ? kCritical : 1) *
                        (attacker.side == Side::Enemy ? world_.fury : 1) *
                        world_.dice.between(1 - kVariance, 1 + kVariance);

    // To face against the shot's direction is to look at it. With guard 0.25, 80 dealt becomes 60,
    // and a shield that absorbs 20 leaves 40.
    const bool facesShot = blow.delivery == Delivery::Shot && victim.facing != hazard.facing && !blow.pierces;
    const float unguarded = dealt * (facesShot ? 1 - victim.style().guard : 1);
    const float left = victim.statuses.absorb(unguarded);
    const float damage = std::ceil(left);

    world_.cues.push_back({
        .kind = left < dealt ? Cue::Kind::Blocked : (critical ? Cue::Kind::Crit : Cue::Kind::Hit),
        .unit = &victim,
        .place = victim.place,
        .facing = hazard.facing,
        .amount = int(damage),
        .effect = blow.spark,
    });
    ++attacker.hitsLanded;
    take(victim, damage);
    if (blow.drain > 0)
        heal(attacker, damage * blow.drain);
}

void Wounds::shove(const Hazard& hazard, Unit& victim) {
    if (victim.statuses.has(Status::Shielded))
        return;
    const Blow& blow = *hazard.blow;
    const float weight = victim.style().weight * (victim.role == Role::Boss ? kBossWeight : 1);
    // A travelling blow pushes the way it faces, or back when its range is negative. Any other
    // pushes away from hazard.x, and to the right if the victim stands exactly there.
    const int away = blow.travels() ? hazard.facing * directionOf(blow.range) : directionOf(victim.place.x - hazard.x);
    const float push = blow.push / weight;
    const float launch = blow.launch / weight;
    Motion::push(victim, float(away) * push);

    const bool steadfast = victim.role == Role::Boss || (victim.performing() && victim.performance.move->special);
    // The push has already been given, so these units are moved but not interrupted. Weight
    // counts: a push of 60 on weight 1.5 is 40, too little to stagger.
    if (steadfast || std::abs(push) + launch < kStaggeringPush)
        return;
    victim.breakOff();
    victim.stagger = kStagger;
    if (launch > 0 && !victim.style().flies)
        victim.stagger = std::max(kStagger, Motion::toss(victim, launch));
}

void Wounds::afflict(const Hazard& hazard, Unit& victim) {
    // Copies, so that scaling them for this victim leaves the blow unchanged for the next.
    auto [status, seconds, strength] = *hazard.blow->affliction;
    if (status == Status::Burning || status == Status::Poisoned)
        strength *= hazard.attack;
    else if (status == Status::Shielded || status == Status::Mending)
        strength *= lifeMeasure(victim);

    if (takesOutOfTheFight(status)) {
        // What has been announced or paid for is carried through.
        if (victim.performing() && victim.performance.move->special)
            return;
        // This takes in generals and the ward too: 4 seconds of charm become 1.4 of stun, so none
        // of them changes sides or flees.
        if (victim.role != Role::Soldier) {
            seconds *= kResolve;
            status = status == Status::Frozen ? status : Status::Stunned;
        }
        victim.breakOff();
    }
    victim.statuses.add(status, seconds, strength);
}

// Call it only for the living: a dead unit would join the fallen again, and a Task would count it
// twice.
void Wounds::take(Unit& victim, float damage) {
    victim.life = std::max(victim.life - damage, 0.f);
    if (victim.alive())
        return;
    victim.breakOff();
    victim.statuses.clear();
    victim.body.driveTime = 0;
    victim.fading = kDeathThroes;
    world_.fallen.push_back(&victim);
    world_.show(Cue::Kind::Death, victim);
}

} // namespace tarnvale::battle
