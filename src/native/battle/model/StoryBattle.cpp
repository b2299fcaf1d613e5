#include "native/battle/model/StoryBattle.h"

#include "native/battle/model/Stepper.h"

namespace tarnvale::battle {
namespace {

constexpr float kHeroStart = 170; ///< from his gate
constexpr float kTroopEntrance = 180;
constexpr float kSettling = 1.1f;
constexpr float kCheering = 1.4f;
constexpr float kMourning = 1.6f;
constexpr float kRevivalGrace = 3;
constexpr float kBreather = 0.15f; ///< the share of its life that the hero's side regains between tasks
constexpr float kOvertime = 200;
constexpr float kSecondChance = 60;

} // namespace

StoryBattle::StoryBattle(Army army, LevelPlan plan, std::uint64_t seed)
    : Battle(std::move(army), seed), plan_(std::move(plan)), overtime_(kOvertime) {
    for (const TaskPlan& task : plan_.tasks)
        tasks_.emplace_back(task, Task::Stage{world_, waves_, bosses_, obstacles_, birds_});
    enter(Phase::Marching);
}

void StoryBattle::setWidth(float width) {
    world_.width = width;
    obstacles_.layOut();
    world_.hero->standAt(world_.ground.left + kHeroStart);
    world_.roster.tidy();
}

void StoryBattle::placeObstacle(int index, Span span) {
    obstacles_.place(index, span);
    world_.hero->standAt(std::max(hero().place.x, world_.ground.left));
}

bool StoryBattle::summon(const std::string& troop) {
    const auto found = army_.troops.find(troop);
    if (found == army_.troops.end())
        return false;
    world_.bringOn(found->second, Side::Friend, Role::Soldier,
                   std::max(hero().place.x - kTroopEntrance, world_.ground.left));
    return true;
}

bool StoryBattle::strike() {
    if (!generals_.strike())
        return false;
    spotlight_ = kSpotlight;
    return true;
}

void StoryBattle::endDialogue() {
    if (phase_ == Phase::Briefing) {
        enter(Phase::Fighting);
        task().begin();
    } else if (phase_ == Phase::Debriefing) {
        if (tasksFinished_ == int(tasks_.size()))
            enter(Phase::Winning, kCheering);
        else
            moveOn();
    }
}

void StoryBattle::revive() {
    if (phase_ != Phase::Lost || hero().alive())
        return;
    revived_ = true;
    enter(lostIn_);
    Unit& hero = *world_.hero;
    world_.roster.revive(hero);
    hero.untouchable = kRevivalGrace;
    hero.stagger = 0;
    performer_.begin(hero, army_.revival, nullptr);
    world_.show(Cue::Kind::Revival, hero);

    // A revival is paid for, so nothing else that had gone wrong by then may waste it.
    overtime_ = std::max(overtime_, world_.clock + kSecondChance);
    task().reprieve();
    if (Unit& gate = obstacles_.gate(Side::Friend); !gate.alive())
        world_.roster.revive(gate);
}

int StoryBattle::stars() const {
    if (!won())
        return 0;
    return 1 + (lifeAtTheEnd_ >= kStarLife && !revived_) + (world_.clock <= kStarSeconds);
}

void StoryBattle::direct() {
    for (const Unit* unit : world_.fallen)
        if (unit->role != Role::Hero && !unit->isStructure())
            world_.events.push_back({.kind = Event::Kind::Fell, .unit = unit});
    generals_.step();
    obstacles_.step();
    birds_.step();
    combo_.step();
    loseTemperAfter(overtime_);

    if (phase_ == Phase::Marching)
        return march();
    if (phase_ == Phase::Fighting)
        return fight();
    if (!countDown(pause_))
        return;
    if (phase_ == Phase::Settling) {
        enter(Phase::Debriefing);
        world_.show(Cue::Kind::TaskDone, hero());
        world_.tell(Event::Kind::TaskFinished, ++tasksFinished_);
    } else if (phase_ == Phase::Winning) {
        enter(Phase::Won);
        world_.tell(Event::Kind::Won);
    } else if (phase_ == Phase::Losing) {
        enter(Phase::Lost);
        world_.tell(Event::Kind::Lost);
    }
}

void StoryBattle::moveOn() {
    enter(Phase::Marching);
    for (Unit* unit : world_.roster.line(Side::Friend))
        if (!unit->isStructure())
            wounds_.heal(*unit, kBreather * unit->attributes().life);
}

void StoryBattle::march() {
    if (lose())
        return;
    if (hero().place.x < std::min(world_.xAt(task().plan().start), world_.ground.right)) {
        world_.orders = {.destination = world_.width};
        return;
    }
    enter(Phase::Briefing);
    world_.tell(Event::Kind::TaskStarted, taskNumber());
}

void StoryBattle::fight() {
    if (task().step())
        world_.tell(Event::Kind::TaskProgressed, taskNumber());
    if (lose() || !task().done())
        return;
    lifeAtTheEnd_ = hero().lifeShare();
    enter(Phase::Settling, kSettling);
    task().end();
    dismissEnemies();
}

bool StoryBattle::lose() {
    if (hero().alive() && obstacles_.gate(Side::Friend).alive() && !task().failed())
        return false;
    lostIn_ = phase_;
    enter(Phase::Losing, kMourning);
    return true;
}

void StoryBattle::enter(Phase phase, float pause) {
    phase_ = phase;
    pause_ = pause;
    if (phase == Phase::Marching || phase == Phase::Fighting) {
        world_.truce = false;
    } else {
        combo_.endFrenzy();
        callTruce();
    }
}

} // namespace tarnvale::battle
