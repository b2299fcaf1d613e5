/*
 * Puts a battle node and a line of text over a field, then steers the fight from the events that
 * the battle reports. Each constructor makes one kind of battle, setting either `story_` or
 * `duel_`, and passes it to `start()`, which registers `hear()` as its callback. `hear()` deals
 * with skills and outcomes for both kinds and hands the rest to `hearStory()` only when `story_`
 * is set. Skills, troops and strikes are chosen through `buttons_`, refilled each frame.
 */
#include "playtest/BattlePreview.h"

#include "app/common/Figures.h"
#include "app/configs/GameTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "native/platform/DCommon.h"

#include <fmt/core.h>

namespace playtest {
namespace {

using namespace engine;
using namespace tarnvale;
using Type = CombatEvent::Type;

std::string heroModel() {
    return fmt::format("{}{}", spineRootPath,
                       heroReloading().model == HeroLook::Model::Plain ? "hero-dongzuo" : "hero-LV2");
}

// The folder's number is the table's entry for the level, not the level itself: an entry of 3 for
// level 7 loads mapFix_3.
std::string mapOf(int level) {
    return fmt::format("resources/csb/map/mapFix_{}/MapScene.csb", tables().MapSort.row(level));
}

} // namespace

BattlePreview::BattlePreview(LevelsMap level) : map_(add<Layout>(mapOf(level.number()))) {
    const auto gates = map_->require("GateLayer");
    story_ = gates->addChild(
        DCombatManagerNode::create(battle::Muster::kHeroId, heroModel(), level.getLevelsId(), level.getHardLevel()));
    // Among the layer's children, a name ending in L sorts above one ending in R; the others keep
    // their order.
    for (Node* half : gates->children())
        if (half->name().ends_with('L') || half->name().ends_with('R'))
            half->setZ(half->name().ends_with('L') ? 1 : -1);
    start(*story_, map_->contentSize().width, AutoCombatMode::Story);
    // The list position only fetches the item; its sprite is filed under `getIndex()`, which is
    // what later events carry.
    for (int index = 0; index < story_->getObstacleSize(); ++index)
        addObstacle(*story_->getObstacleFormIndex(index));
}

BattlePreview::BattlePreview(int stage) : map_(add<Node>()) {
    map_->setContentSize(visibleSize());
    map_->add<Sprite>("resources/UI/map_challenge_bg.png")->setPosition(visibleSize().centre());
    duel_ = map_->addChild(DChallengeManagerNode::create(battle::Muster::kHeroId, heroModel()));
    start(*duel_, visibleSize().width, AutoCombatMode::Duel);
    // Comes after `start()`, which creates the `line_` that this writes to.
    beginStage(stage);
}

void BattlePreview::start(BattleNode& battle, float width, AutoCombatMode mode) {
    battle_ = &battle;
    battle.getHero().setSkin(std::to_string(heroReloading().skin));
    battle.getHero().setAutoCombat(true, mode);
    battle.setMapWidth(width);
    battle.registerCallback([this](const CombatEvent& event) { hear(event); });
    everyFrame([this](Seconds elapsed) { buttons_.refill(float(elapsed.count())); });

    line_ = add<Label>("", TextStyle{.fontSize = 30, .outline = 3});
    line_->setName("line");
    line_->setPosition(visibleSize().at({0.5f, 0.95f}));
}

void BattlePreview::addObstacle(ObstacleItem& item) {
    const std::string& id = item.getObstacleId();
    // This kind already has its picture in the map, so it takes that node's bounds and gets no
    // entry in `obstacles_`.
    if (id == "GW022")
        return item.setBeHitRect(map_->require(item.isFriend() ? "fri_1L" : "enemy_1L")->boundsInParent());
    const bool hangs = id == "GW025";
    const bool animated = hangs || id == "GW024";
    const auto sprite =
        story_->parent()->addChild(create<Sprite>(fmt::format("mapB_{}{}.png", id, animated ? "_1" : "")), -1);
    sprite->setScale(2);
    // `getPos()` is a percentage of the map's width: 25 on a map 2000 wide gives x = 500.
    sprite->setPosition({map_->contentSize().width * item.getPos() / 100,
                         hangs ? visibleSize().height - sprite->contentSize().height / 2
                               : story_->getHero().getPosition().y + sprite->contentSize().height / 2});
    // Read only once scale and position are set, since the bounds follow from both.
    item.setBeHitRect(sprite->boundsInParent());
    obstacles_[item.getIndex()] = sprite;
}

void BattlePreview::hear(const CombatEvent& event) {
    CombatHero& hero = battle_->getHero();
    if (event.type() == Type::AutoPutSkill) {
        buttons_.pressSkill(battle_->getEmenysNum(), battle_->isHaveBoss(),
                            [&](const std::string& skill) { return hero.attackSkill(skill) >= 0; });
    } else if (event.type() == Type::CombatFailed) {
        line_->setText("lost");
    } else if (event.type() == Type::CombatSucceed) {
        // In a duel the event's `getHp()` carries the stage to play next: with 10 stages, 10
        // begins the last and 11 means the duel is won.
        if (duel_ && event.getHp() <= BattleTables::current().duel.stages.size())
            beginStage(event.getHp());
        else
            line_->setText("won");
    } else if (story_) {
        hearStory(event);
    }
}

void BattlePreview::hearStory(const CombatEvent& event) {
    CombatHero& hero = story_->getHero();
    switch (event.type()) {
    case Type::MoveUpdate:
        // Keeps the hero a third of the way across until an end of the map is reached. On a screen
        // 900 wide and a map 3000 wide, a hero at 1000 gives -700, one at 100 gives 0 and one at
        // 2900 gives -2100. The map must be at least as wide as the screen, or the clamp's bounds
        // cross.
        return map_->setX(std::clamp(visibleSize().width / 3 - hero.getPositionX(),
                                     visibleSize().width - map_->contentSize().width, 0.f));
    case Type::NotifStartTask:
    // Nothing is played for a task here, so the battle is told at once that it has finished.
    case Type::NotifFinishTask: story_->taskPlayFinish(); [[fallthrough]];
    case Type::NotifUpdateTaskTarget: {
        const CombatTask& task = event.getData();
        return line_->setText(fmt::format("{} {}/{}", task.getName(), task.getFinishNum(), task.getGoalNum()));
    }
    case Type::HpChangeGate:
        // An obstacle without a sprite yields an empty handle here and is passed over.
        if (const auto sprite = obstacles_[event.getItemData().getIndex()]; sprite && event.getHp() == 0)
            sprite->removeFromParent();
        return;
    case Type::ObstacleStateChange: {
        // Unlike the lookup above, `at()` throws for an index that has no sprite.
        const auto sprite = obstacles_.at(event.getItemData().getIndex());
        const Vec2 ground(sprite->position().x, hero.getPosition().y);
        sprite->run(act::sequence({act::moveTo(0.2s, ground, Ease::SineIn), act::blink(1s, 5), act::removeSelf()}));
        return;
    }
    case Type::AutoAddSoldier:
        if (const auto troop = buttons_.pressTroop(story_->getFrisNum()))
            story_->addFriend(*troop);
        return;
    case Type::AutoPutCut:
        if (buttons_.pressStrike())
            hero.summonGreatSoldier();
        return;
    default: return;
    }
}

// Serves the first stage and each later one; the fight resumes a second after the title appears.
void BattlePreview::beginStage(int stage) {
    duel_->setBossNum(stage);
    line_->setText(fmt::format("第 {} 关", stage));
    after(1s, [this] { duel_->resumeCombat(); });
}

} // namespace playtest
