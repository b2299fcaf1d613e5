/*
 * Runs a whole battle in a plain loop: step it, let the buttons refill, then answer the events
 * that the step produced. Story and duel each build their own battle and hand `run` a callback for
 * the events that only they understand. That callback also decides when the battle is over, and
 * `run` turns the last event into a result.
 */
#include "native/battle/rehearsal/Rehearsal.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

using Kind = Event::Kind;

// Steers afresh before each step, because the nearest foe may have changed. With no fighting enemy
// within the world's width the hero walks right.
void plod(Battle& battle) {
    const Unit& hero = battle.hero();
    const World& world = battle.world();
    const Unit* foe = world.roster.nearest(Side::Enemy, hero.place.x, world.width, fights);
    battle.control().steer(foe ? hero.directionTo(*foe) : 1);
}

} // namespace

Outcome Rehearsal::story(const Loadout& loadout, int level, int difficulty, std::uint64_t seed, Play play) {
    StoryBattle battle(muster_.army(loadout), muster_.level(level, difficulty), seed);
    battle.setWidth(kFieldWidth);
    const auto answer = [&](const Event& event, Buttons& buttons) {
        if (event.kind == Kind::TaskStarted || event.kind == Kind::TaskFinished) {
            // Nobody is there to read a dialogue, so it is closed as soon as a task starts or
            // finishes.
            battle.endDialogue();
        } else if (event.kind == Kind::WantsTroop) {
            // `pressTroop` has already restarted the countdown by the time the troop is summoned.
            if (const auto troop = buttons.pressTroop(battle.world().roster.fighters(Side::Friend)))
                battle.summon(*troop);
        } else if (event.kind == Kind::WantsStrike && buttons.pressStrike()) {
            battle.strike();
        }
        return event.kind == Kind::Won || event.kind == Kind::Lost;
    };
    return run(battle, loadout, answer, play);
}

Outcome Rehearsal::duel(const Loadout& loadout, int first, int last, std::uint64_t seed) {
    DuelBattle battle(muster_.army(loadout), muster_.duel(), seed);
    battle.setWidth(kArenaWidth);
    const auto begin = [&](int stage) {
        battle.prepare(stage);
        battle.begin();
    };
    const auto answer = [&](const Event& event, Buttons&) {
        // A win carries the number of the stage to play next. From 1 to 3, a win with value 2
        // begins stage 2 and the run goes on, while a win with value 4 is past `last` and ends it.
        // A loss ends it at any stage.
        if (event.kind != Kind::Won || event.value > last)
            return event.kind == Kind::Won || event.kind == Kind::Lost;
        begin(event.value);
        return false;
    };
    begin(first);
    Outcome outcome = run(battle, loadout, answer, Play::Automatic);
    outcome.stagesWon = battle.stagesWon();
    return outcome;
}

// `answer` does what only one kind of battle needs done, and says whether the event ends the battle.
Outcome Rehearsal::run(Battle& battle, const Loadout& loadout,
                       const std::function<bool(const Event&, Buttons&)>& answer, Play play) const {
    Buttons buttons(loadout, content_);
    const Roster& roster = battle.world().roster;
    battle.setAutomatic(play == Play::Automatic);
    Outcome outcome;
    // Two limits end the loop: the battle's clock, and a count of steps spent in one unbroken
    // truce, which starts again from 0 when the truce ends. Running into either leaves the result
    // undecided.
    for (int stepsInTruce = 0; battle.world().clock < kTimeLimit && stepsInTruce < kTimeLimit * kStepsPerSecond;) {
        if (play == Play::Stubborn)
            plod(battle);
        battle.step();
        // Cues are for a view, and there is none, so they are taken and dropped.
        battle.takeCues();
        buttons.refill(kStep);
        outcome.seconds += kStep;
        stepsInTruce = battle.world().truce ? stepsInTruce + 1 : 0;

        for (const Event& event : battle.takeEvents()) {
            if (listener)
                listener(event);
            if (event.kind == Kind::WantsSkill)
                buttons.pressSkill(roster.fighters(Side::Enemy), roster.count(Side::Enemy, Role::Boss) > 0,
                                   [&](const std::string& skill) { return battle.cast(skill); });
            if (answer(event, buttons))
                outcome.result = event.kind == Kind::Won ? Outcome::Result::Won : Outcome::Result::Lost;
        }
        // Checked after the inner loop, so the listener still hears the remaining events of the
        // deciding step.
        if (outcome.result != Outcome::Result::Undecided)
            break;
    }
    outcome.life = battle.hero().lifeShare();
    outcome.stars = battle.stars();
    return outcome;
}

} // namespace tarnvale::battle
