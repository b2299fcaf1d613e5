/*
 * Builds the battlefield of a story level and keeps its view in step with the fight. onEnter loads
 * the map, adds the combat controller and the controls, and registers the frame update that times
 * the gate bars and eases the camera. The scene and the controller observe each other: combat
 * events come in through ListenEvent, which places obstacles, shows damage, shakes things and
 * opens dialogues. Gates are kept by side and obstacles by index, and the handlers find the view
 * to change through those.
 */
#include "app/layers/battle/MapScene.h"

#include "app/configs/GameTables.h"
#include "app/configs/ParticleFiles.h"
#include "app/layers/battle/CombatLayer.h"
#include "app/layers/battle/CombatUiLayer.h"
#include "app/layers/battle/StoryLayer.h"
#include "app/objects/battle/AttackGateStoneLayer.h"
#include "app/objects/battle/ObstacleBase.h"
#include "app/objects/battle/ObstacleClamp.h"
#include "engine/animation/Particles.h"
#include "native/rules/Ids.h"

#include <algorithm>
#include <fmt/core.h>

namespace tarnvale {

namespace {

// The two side names serve as keys of gatesList_, as the ids that gate events carry and as shake
// tags, so the three uses must agree.
constexpr std::string_view kFriend = "friend";
constexpr std::string_view kEnemy = "enemy";
constexpr std::string_view kCombat = "combat";
constexpr float kParallaxSpeed = 0.8f;
constexpr float kDamagedBelow = 50;
constexpr Seconds kSkillShakeLeg{0.1};
constexpr int kHudZ = 1000;
constexpr int kDialogueZ = 1001;

// Levels past the end of the table use its last row: with 20 rows, level 25 takes row 20. An empty
// table, or a level below 1, gives the level itself as the index.
int mapIndexOf(int level) {
    const Table<int>& sort = tables().MapSort;
    if (sort.size() == 0)
        return level;
    if (level > sort.size())
        return sort.row(sort.size());
    return level >= 1 ? sort.row(level) : level;
}

} // namespace

std::string mapLayoutOf(int level) {
    return fmt::format("resources/csb/map/mapFix_{}/MapScene.csb", mapIndexOf(level));
}

MapScene::MapScene(int level, int difficulty, bool isOpenSpecial)
    : level_(level > 0 ? level : 1), difficulty_(difficulty), isOpenSpecial_(isOpenSpecial) {}

Size MapScene::getWH() const {
    return map_ ? map_->contentSize() : Size{};
}

void MapScene::onEnter() {
    LayerObj::onEnter();
    // A scene can be entered more than once. The map handle shows that the building is done, so a
    // second entry adds no second map, controller or frame update.
    if (map_)
        return;
    gatesList_.clear();
    ObstacleList_.clear();
    ObstacleTag_.clear();
    circleMoveList_.clear();
    direction_ = MoveDir::None;

    // The map shakes inside a holder, so that a shake and the camera never fight over its position.
    shaker_ = addChild(create<Node>(), 0);
    map_ = shaker_->addChild(create<Layout>(mapLayoutOf(level_)));
    gateLayer_ = map_->require("GateLayer");
    addParticle();
    barrierSort();
    createGates();

    auto controller = create<CombatLayer>(Handle<MapScene>(this), levelIdOf(level_));
    controller->setSelectDiff(difficulty_);
    // The scene listens before the controller is added, so events sent while it enters already
    // reach ListenEvent.
    controller->addObserver(Handle<ObserverLayer>(this));
    addObserver(Handle<ObserverLayer>(controller.get()));
    controller->setLimitWith(getWH().width);
    // The obstacles are drawn as it enters, and already stand on its hero's line.
    CombatLayer_ = Handle<CombatLayer>(controller.get());
    // The handle above has to be stored before this call: railings and clamps placed during entry
    // ask heroY for the hero's line, and it answers 0 while CombatLayer_ is empty.
    gateLayer_->addChild(std::move(controller), 0);
    CombatLayer_->setParent(Handle<MapScene>(this));

    auto hud = create<CombatUiLayer>();
    hud->isOpenSpecial_ = isOpenSpecial_;
    hud->setCallback(CombatLayer_.get());
    combatUiLayer_ = addChild(std::move(hud), kHudZ);
    CombatLayer_->setCombatUiLayer(combatUiLayer_);

    const auto parallax = map_->require("MidViewLayer");
    // The layer's starting x is kept because MoveCloud sets an absolute place from it each time.
    // The tile width is the map's, which is why the map must be loaded by now.
    circleMoveList_.push_back({.Layer = parallax,
                               .LayerOri_x = parallax->position().x,
                               .Node1 = parallax->require("MoveNode1"),
                               .Node2 = parallax->require("MoveNode2"),
                               .nodeWidth = getWH().width,
                               .SpeedPercent = kParallaxSpeed});
    everyFrame([this](Seconds elapsed) {
        updateBar(elapsed);
        followHero(elapsed);
    });
}

void MapScene::addParticle() {
    // Rolls of 1 to 4 keep WIND, 5 to 7 give WINDDAY, 8 and 9 give RAIN, which starts 150 higher,
    // and 10 gives SNOW.
    const int roll = dice().between(1, 10);
    const float top = visibleSize().height;
    const float centre = visibleSize().width / 2;
    std::string_view file = KPARTICLE_W::WIND;
    Vec2 at{centre, top};
    if (roll >= 5 && roll <= 7)
        file = KPARTICLE_W::WINDDAY;
    else if (roll == 8 || roll == 9)
        file = KPARTICLE_W::RAIN, at.y = top + 150;
    else if (roll == 10)
        file = KPARTICLE_W::SNOW;
    // The weather hangs on the scene and not on the map, so the camera's moves leave it in place.
    const auto weather = addChild(create<Particles>(file, Particles::WhenDone::Stay), 1);
    weather->setPosition(at);
}

void MapScene::barrierSort() {
    for (int stage = 1; stage <= 2; ++stage)
        for (std::string_view side : {"fri", "enemy"}) {
            // The controller is added to this same layer at 0, so the left halves are drawn in
            // front of the fighters and the right halves behind, and the fighters seem to pass
            // between them.
            gateLayer_->require(fmt::format("{}_{}L", side, stage))->setZ(1);
            gateLayer_->require(fmt::format("{}_{}R", side, stage))->setZ(-1);
        }
}

void MapScene::createGates() {
    for (const auto& [side, prefix] : {std::pair{kFriend, "fri"}, std::pair{kEnemy, "enemy"}}) {
        Gates& gates = gatesList_[std::string(side)];
        // The order is 1L, 2L, 1R, 2R, so the halves of a stage are at stage - 1 and stage + 1.
        // changeGate and destoryBuild count on this.
        gates.halves = {
            gateLayer_->require(fmt::format("{}_1L", prefix)), gateLayer_->require(fmt::format("{}_2L", prefix)),
            gateLayer_->require(fmt::format("{}_1R", prefix)), gateLayer_->require(fmt::format("{}_2R", prefix))};
        gates.bar.barNode = gateLayer_->require(fmt::format("{}NodeBar", prefix));
        if (side == kFriend)
            gates.bar.barNode->setZ(2);
    }
}

float MapScene::heroY() const {
    return CombatLayer_ && CombatLayer_->combatManager_ ? CombatLayer_->getHero().getPosition().y : 0;
}

void MapScene::MoveLayer(float heroX) {
    if (!map_)
        return;
    // The first call finds no earlier position and places the camera at once. Later calls just
    // store the new one, and followHero eases towards it. The test is on the optional, so an
    // earlier position of 0 counts as known.
    if (std::exchange(heroX_, heroX))
        return;
    const CameraStep step = moveBorder(heroX, map_->position().x, direction_, visibleSize().width, getWH().width);
    placeCamera(step.x, step.direction);
}

void MapScene::followHero(Seconds elapsed) {
    if (!map_ || !heroX_)
        return;
    const float now = map_->position().x;
    const CameraStep step = moveBorder(*heroX_, now, direction_, visibleSize().width, getWH().width);
    // Both the distance and the speed must have died down. A map that is passing its target at
    // speed still has to settle.
    if (std::abs(step.x - now) < 0.01f && std::abs(cameraSpeed_) < 0.01f)
        return;
    const float x = followSmoothly(now, step.x, cameraSpeed_, kCameraLag, float(elapsed.count()));
    // The direction comes from the step really taken, since an eased map can still be drifting one
    // way when the hero's new target lies the other way. Left unmoved, it keeps the last
    // direction.
    MoveDir direction = direction_;
    if (x < now)
        direction = MoveDir::Left;
    else if (x > now)
        direction = MoveDir::Right;
    placeCamera(x, direction);
}

void MapScene::placeCamera(float mapX, MoveDir direction) {
    map_->setX(mapX);
    direction_ = direction;
    // The parallax is moved in the same call as the map; moved at another time, it would slip
    // against the ground for a frame.
    for (CircleMove& entry : circleMoveList_)
        entry.MoveCloud(mapX, direction_);
}

void MapScene::ListenEvent(Observer id, const std::any& payload) {
    switch (id) {
    case Observer::mapObstacleCreateAndRect:
        // The pointer form of any_cast gives null for a payload of another type, so such an event
        // is ignored instead of throwing.
        if (const auto* record = std::any_cast<ObstacleRecord>(&payload))
            setBarriersData(*record);
        return;
    case Observer::mapAttackObstacle:
        // The payload is itself a pointer to the event, so the cast yields a pointer to a pointer,
        // hence the double dereference below.
        if (const auto* event = std::any_cast<const CombatEvent*>(&payload)) {
            const int index = (*event)->getItemData().getIndex();
            // setCity stored these two indexes when the gates were announced; any other index
            // belongs to an obstacle.
            if (index == friGateIndex_ || index == enemyGateIndex_)
                changeGate(**event);
            else
                changeObstacle(**event);
        }
        return;
    case Observer::combat_shakeScreen: return shakeScreen(*shaker_, std::string(kCombat), kSkillShakeLeg);
    case Observer::levels_Obstacle_drop:
        if (const auto* drop = std::any_cast<ObstacleDrop>(&payload))
            setObstacleDrop(*drop);
        return;
    case Observer::startStory:
        if (const auto* cue = std::any_cast<StoryCue>(&payload))
            startStory(*cue);
        return;
    default: return;
    }
}

void MapScene::setBarriersData(const ObstacleRecord& record) {
    // The helpers dereference these fields without a further test. Index isn't among them, so each
    // helper checks it before using it.
    if (!record.ObstacleData || !record.LevelsId || !record.ObstacleId || !record.Level || !record.PercentPos)
        return;
    const std::string& id = *record.ObstacleId;
    if (id == "GW022")
        setCity(record);
    else if (id == "GW023" || id == "GW056" || id == "GW057" || id == "GW024")
        setRailings(record);
    else if (id == "GW025")
        setClamp(record);
}

void MapScene::setCity(const ObstacleRecord& record) {
    const std::string side(record.IsFriend ? kFriend : kEnemy);
    const Node& half = *gatesList_.at(side).halves[0];
    Rect box = half.boundsInParent();
    box.x = map_->fromScreen(gateLayer_->toScreen(box.origin())).x;
    box.y = map_->fromScreen(gateLayer_->toScreen(box.origin())).y;
    record.ObstacleData->setBeHitRect(box);
    // This is what later lets an attack event be told apart as a hit on a gate.
    if (record.Index)
        (record.IsFriend ? friGateIndex_ : enemyGateIndex_) = *record.Index;
}

void MapScene::place(Node& view, const Rect& rect, ObstacleItem& item) {
    Rect box = rect;
    // The origin alone is converted, from the view's space through the screen's to the map's; the
    // width and height are kept. The view must already have its parent and position, or the
    // rectangle lands elsewhere.
    const Vec2 origin = map_->fromScreen(view.toScreen(rect.origin()));
    box.x = origin.x;
    box.y = origin.y;
    item.setBeHitRect(box);
}

void MapScene::setRailings(const ObstacleRecord& record) {
    auto view = *record.ObstacleId == "GW024" ? std::unique_ptr<ObstacleBase>(create<ObstacleThorn>(record))
                                              : create<ObstacleBase>(record);
    // PercentPos scales the map's width: 0.25 on a map of 3000 puts the obstacle at 750.
    view->setPosition({getWH().width * *record.PercentPos, heroY()});
    const auto placed = gateLayer_->addChild(std::move(view), -1);
    place(*placed, placed->getObstacleRect(), *record.ObstacleData);
    if (record.Index) {
        ObstacleList_[*record.Index] = placed;
        // The entry allows this obstacle to shake; shakeScreen clears and restores it.
        ObstacleTag_[*record.Index] = true;
    }
}

void MapScene::setClamp(const ObstacleRecord& record) {
    const auto trap = gateLayer_->addChild(create<ObstacleClamp>(record, heroY()), -1);
    const Rect rect = trap->getObstacleRect();
    // Half the trap's height below the top edge: on a screen 640 high, a trap of 100 is placed at
    // 590.
    trap->setPosition({getWH().width * *record.PercentPos, visibleSize().height - rect.height / 2});
    // The hero's line is known in the gate layer's space and the trap needs it in its own, so this
    // has to follow setPosition.
    trap->setHeroPosY(trap->fromScreen(gateLayer_->toScreen({0, heroY()})).y);
    place(*trap, rect, *record.ObstacleData);
    if (record.Index)
        ObstacleList_[*record.Index] = trap;
}

Handle<Node> MapScene::obstacleView(int index) const {
    const auto found = ObstacleList_.find(index);
    // An index that was never placed gives null, and the callers test the result of their cast
    // before using it.
    return found == ObstacleList_.end() ? nullptr : found->second;
}

void MapScene::seeBar(const std::string& side, std::optional<float> percent) {
    const auto found = gatesList_.find(side);
    if (found == gatesList_.end())
        return;
    Bar& bar = found->second.bar;
    bar.barNode->setVisible(true);
    bar.barNode->setZ(1);
    // Each call starts the full time again, so a gate hit repeatedly keeps its bar in sight.
    bar.time = kGateBarTime;
    // Without a percentage the bar is shown as it last stood. At 0 or less it is hidden at once
    // and its time cleared, so updateBar has nothing left to count.
    if (percent) {
        bar.barNode->require<ProgressBar>("LoadingBar")->setPercent(*percent);
        if (*percent <= 0) {
            bar.barNode->setVisible(false);
            bar.time = Seconds(0);
        }
    }
}

void MapScene::updateBar(Seconds elapsed) {
    for (auto& [side, gates] : gatesList_) {
        Bar& bar = gates.bar;
        // A time of zero marks a bar that isn't counting, and it is left alone.
        if (bar.time <= Seconds(0))
            continue;
        bar.time -= elapsed;
        if (bar.time <= Seconds(0)) {
            bar.time = Seconds(0);
            bar.barNode->setVisible(false);
        }
    }
}

void MapScene::changeGate(const CombatEvent& event) {
    const std::string side(event.getId());
    const auto found = gatesList_.find(side);
    if (found == gatesList_.end())
        return;
    Gates& gates = found->second;
    const float percent = float(event.getHp());
    seeBar(side, percent);
    // At 50 the gate already shows its second stage; at 51 it still shows the first.
    const int stage = percent <= kDamagedBelow ? 2 : 1;
    // Two halves shake under one tag. With the tag free, the first call counts down to 1 and
    // leaves it open, and the second reaches 0 and closes it. Starting from 1, the first half
    // would shut out the second.
    shake_num_ = 2;
    shakeScreen(*gates.halves[std::size_t(stage) - 1], side);
    shakeScreen(*gates.halves[std::size_t(stage) + 1], side);
    destoryBuild(gates, stage, percent);
    dropStone(side, *gates.halves[std::size_t(stage) - 1]);
}

void MapScene::destoryBuild(Gates& gates, int stage, float) {
    // For stage 2 this hides halves 0 and 2 and shows 1 and 3.
    for (int other = 1; other <= 2; ++other) {
        gates.halves[std::size_t(other) - 1]->setVisible(other == stage);
        gates.halves[std::size_t(other) + 1]->setVisible(other == stage);
    }
}

void MapScene::dropStone(const std::string& side, Node& half) {
    const Rect box = half.boundsInParent();
    const float centreY = visibleSize().height / 2;
    // The stone starts between a quarter and a half of the screen's height above the gate's lower
    // edge: on a screen 640 high, h lies between 160 and 320.
    const float h = float(dice().between(int(centreY / 2), int(centreY)));
    auto stone = create<AttackGateStoneLayer>(heroY());
    // The enemy's stone leaves from the left edge of its gate and is reversed; the friend's leaves
    // from the right edge of his.
    if (side == kEnemy) {
        stone->reverse();
        stone->setPosition({box.x, box.y + h});
    } else {
        stone->setPosition({box.x + box.width, box.y + h});
    }
    gateLayer_->addChild(std::move(stone))->start();
}

void MapScene::changeObstacle(const CombatEvent& event) {
    const int index = event.getItemData().getIndex();
    const Handle<Node> view = obstacleView(index);
    const auto railing = view.as<ObstacleBase>();
    // An index with no view, or with a view of another kind, ends here.
    if (!railing)
        return;
    const float percent = float(event.getHp());
    railing->changeObstacle(percent);
    // An obstacle at zero has its look changed by the call above but isn't shaken.
    if (percent > 0)
        shakeScreen(*railing, std::to_string(index));
}

void MapScene::setObstacleDrop(const ObstacleDrop& drop) {
    const auto trap = obstacleView(drop.Index).as<ObstacleClamp>();
    if (!trap || !drop.obstacleData)
        return;
    trap->dropObstacle();
    // The item gets the trap's sprite as its show node before startDrop is handed the same item.
    drop.obstacleData->setShowNode(trap->sprite());
    trap->startDrop(*drop.obstacleData);
}

void MapScene::shakeScreen(Node& node, const std::string& tag, Seconds leg) {
    bool* allowed = tag == kCombat   ? &combat_shake_
                    : tag == kFriend ? &friend_shake_
                    : tag == kEnemy  ? &enemy_shake_
                                     : nullptr;
    std::optional<int> index;
    if (!allowed) {
        // Any tag but the three names must be an obstacle's index in digits, as std::stoi throws
        // on other text.
        index = std::stoi(tag);
        const auto found = ObstacleTag_.find(*index);
        // An index without an entry counts as allowed; just a stored false refuses the shake.
        if (found != ObstacleTag_.end() && !found->second)
            return;
    } else if (!*allowed) {
        return;
    }
    // The closure copies the tag and index because it runs again when the shake ends, after this
    // call has returned. It looks the flag up afresh and holds no iterator into the map.
    const auto setAllowed = [this, tag, index](bool value) {
        if (index)
            ObstacleTag_[*index] = value;
        else if (tag == kCombat)
            combat_shake_ = value;
        else if (tag == kFriend)
            friend_shake_ = value;
        else
            enemy_shake_ = value;
    };
    if (--shake_num_ <= 0)
        setAllowed(false);
    // The place is read as the shake begins and returned to at its end. A second shake started
    // halfway would take the shifted place for the resting one and leave the node there, which the
    // flags are meant to prevent.
    const Vec2 at = node.position();
    node.run(act::sequence({act::moveTo(leg, {at.x - kShakeDistance, at.y}), act::moveTo(leg, at),
                            act::call([setAllowed] { setAllowed(true); })}));
}

void MapScene::startStory(const StoryCue& cue) {
    // A phase with nothing to say opens no page: the veil, the bubble and the controls' zoom would only flicker.
    if (!tables().GameConfig_Story.find(cue.taskId, cue.phase)) {
        // The end is announced although no dialogue opened, so that observers waiting for it can
        // go on.
        sendEvent(Observer::endStory);
        return;
    }
    auto dialogue = makeScreen(kStoryLayer, cue);
    auto* talk = dynamic_cast<ObserverLayer*>(dialogue.get());
    // A screen that can't be observed could not report its end to the combat layer, so the story
    // is treated as over.
    if (!talk) {
        sendEvent(Observer::endStory);
        return;
    }
    // The dialogue's events go straight to the combat layer and don't pass through this scene.
    if (CombatLayer_)
        talk->addObserver(Handle<ObserverLayer>(CombatLayer_.get()));
    if (combatUiLayer_) {
        combatUiLayer_->starTask();
        // The banner of the task just done stays to be read, over the veil.
        if (const Handle<Sprite> banner = combatUiLayer_->readouts().taskBanner())
            banner->setZ(kDialogueZ + 1);
    }
    // Once his talking figure stands in front of the veil, the fighter behind it steps out of sight until the end.
    if (auto* story = dynamic_cast<StoryLayer*>(dialogue.get()); story && CombatLayer_ && CombatLayer_->combatManager_)
        story->whenTheHeroShows([battle = CombatLayer_->combatManager_] {
            // The callback runs later, so it holds its own handle to the battle and tests it again
            // before reaching for the hero.
            if (battle)
                battle->getHero().setVisible(false);
        });
    // This comes last because the move empties dialogue, and the observer and the callback have to
    // be in place before the page enters.
    addChild(std::move(dialogue), kDialogueZ);
}

} // namespace tarnvale
