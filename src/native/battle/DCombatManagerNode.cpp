/*
 * Runs a story battle: it builds the level's fight, wraps its tasks and obstacles for the callers,
 * and turns the story's own events into `CombatEvent`s. `relay` takes those kinds itself, changing
 * the player's records where coins or generals are concerned, and leaves the others to
 * `BattleNode`.
 */
#include "native/battle/DCombatManagerNode.h"

#include "engine/system/Error.h"
#include "engine/system/Random.h"
#include "native/db/DDbManager.h"

namespace tarnvale {
namespace {

using battle::Event;
using Type = CombatEvent::Type;

PlayerData& player() {
    return DDbManager::getShareInstance().player();
}

} // namespace

std::unique_ptr<DCombatManagerNode> DCombatManagerNode::create(std::string_view heroId, std::string heroModel,
                                                               std::string_view levelId, int difficulty) {
    const auto number = levelNumberOf(levelId);
    if (!number)
        throw engine::Error("there is no level \"{}\"", levelId);
    return engine::create<DCombatManagerNode>(heroId, std::move(heroModel), LevelsMap(*number, difficulty));
}

// The base is built first, so `story()` already has a battle when `tasks_` is initialized from it.
DCombatManagerNode::DCombatManagerNode(std::string_view heroId, std::string heroModel, LevelsMap level)
    : BattleNode(std::make_unique<battle::StoryBattle>(armyOf(heroId),
                                                       muster().level(level.number(), level.getHardLevel()),
                                                       engine::Random::current().next()),
                 std::move(heroModel)),
      level_(level) {
    // The items stand in the plan's order because `itemOf` looks them up by that index. The vector
    // does not change after this, so pointers to its items hold as long as the node does.
    for (int index = 0; index < int(story().plan().obstacles.size()); ++index)
        obstacles_.emplace_back(story(), index, level.getLevelsId(), level.getHardLevel());
}

ObstacleItem* DCombatManagerNode::getObstacleFormIndex(int index) {
    // With three obstacles, 0 to 2 give an item, while -1 and 3 give null.
    return 0 <= index && index < getObstacleSize() ? &obstacles_[std::size_t(index)] : nullptr;
}

void DCombatManagerNode::addFriend(std::string_view troopId, std::string_view) {
    story().summon(std::string(troopId));
}

// Outside a battle the first general is the deployed one.
void DCombatManagerNode::onExit() {
    // Takes back the `Queue::Second` that `relay` may have deployed.
    player().deploy(Queue::First);
}

void DCombatManagerNode::relay(const Event& event) {
    using enum Event::Kind;
    switch (event.kind) {
    case LifeChanged:
        // Units that are no structures leave the switch and reach the base's `relay`. A structure
        // must be dealt with here, or `relayLife` would report it as a soldier.
        if (!event.unit->isStructure())
            break;
        return send(Type::HpChangeGate,
                    {.id = event.unit->side == battle::Side::Friend ? CombatEvent::kFriend : CombatEvent::kEnemy,
                     .hp = event.value,
                     .item = &itemOf(*event.unit)});
    case TrapFalls:
        return send(Type::ObstacleStateChange, {.id = event.unit->fighter->id, .item = &itemOf(*event.unit)});
    // The records change before the news goes out, so a handler that reads the coins finds the new
    // sum: 100 and a win of 5 give 105.
    case CoinsWon: player().setCoins(player().getCoins() + event.value); return send(Type::DataChangeHero);
    case TaskStarted: return sendTask(Type::NotifStartTask, event.value);
    case TaskProgressed: return sendTask(Type::NotifUpdateTaskTarget, event.value);
    case TaskFinished: return sendTask(Type::NotifFinishTask, event.value);
    case ComboGrew: return send(Type::ResumeCombo, {.hp = event.value});
    case FrenzyBegan: return send(Type::ComboStar, {.hp = event.value});
    case FrenzyEnded: return send(Type::ComboEnd);
    case GeneralFell:
        // The value is the queue now up. The second general is deployed before the event is sent;
        // 0, for none left, deploys nobody.
        if (event.value == int(Queue::Second))
            player().deploy(Queue::Second);
        return send(Type::GreatSoldierIsDead, {.queue = event.value});
    default: break;
    }
    BattleNode::relay(event);
}

void DCombatManagerNode::sendTask(Type type, int number) const {
    // Numbers start at 1; 0 would wrap to a huge index, and `at` would throw.
    const CombatTask& task = tasks_.task(number);
    send(type, {.id = task.getId(), .task = &task});
}

ObstacleItem& DCombatManagerNode::itemOf(const battle::Unit& unit) {
    return obstacles_.at(std::size_t(story().obstacles().indexOf(unit)));
}

} // namespace tarnvale
